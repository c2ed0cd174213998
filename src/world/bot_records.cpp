/*
 * Keeps spawn records with running counts of inactive ones and those made with an entity, updated
 * by Count on append and by the reactivate and release calls.
 */
#include "world/bot_records.h"

CBot::CBot(std::string botName, const std::shared_ptr<Entity>& botEntity, int botKind)
    : name(std::move(botName)), kind(botKind), entity(botEntity) {}

void CBotRecords::Count(const CBot& added) {
    inactive_ += added.inactive ? 1 : 0;
    holding_ += added.entity.expired() ? 0 : 1;
}

std::size_t CBotRecords::IndexOfFirstInactive() const {
    // A zero count returns size() at once; otherwise the count guarantees the loop stops on an
    // inactive record.
    if (inactive_ == 0) {
        return records_.size();
    }
    std::size_t index = 0;
    while (!records_[index].inactive) {
        ++index;
    }
    return index;
}

const CBot* CBotRecords::FirstInactive() const {
    const std::size_t index = IndexOfFirstInactive();
    return index < records_.size() ? &records_[index] : nullptr;
}

bool CBotRecords::ReactivateFirstInactive() {
    const std::size_t index = IndexOfFirstInactive();
    if (index == records_.size()) {
        return false;
    }
    records_[index].inactive = false;
    // Keeps the count matching the flags, so ActiveCount stays size minus inactive.
    --inactive_;
    return true;
}

void CBotRecords::ReleaseFirstHolding(const std::shared_ptr<Entity>& held) {
    // A record that holds an entity now held one when it was made: with none of those left, no
    // record can match.
    if (holding_ == 0) {
        return;
    }
    for (CBot& bot : records_) {
        if (bot.entity.lock() == held) {
            // A record that was already inactive is not counted twice.
            inactive_ += bot.inactive ? 0 : 1;
            bot.inactive = true;
            bot.entity.reset();
            --holding_;
            return;
        }
    }
}
