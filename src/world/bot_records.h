#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Entity;

// One spawn record. The spawner never links a record to the entity it spawns, so `entity`
// stays empty and no record ever becomes inactive.
class CBot {
public:
    CBot(std::string botName, const std::shared_ptr<Entity>& botEntity, int botKind);

    std::string name;
    int kind = 0;
    int spareInt = 0;
    std::weak_ptr<Entity> entity;  // observes an entity of ShipMgr; empty in practice
    bool inactive = false;
};

// The spawn records in the order they were made, read like a vector. The list gains one record
// per spawn for the whole run and a record's flag changes only through here, so the inactive
// ones and those that may still hold an entity are counted as they change: the spawner's
// per-frame count, and the searches of a spawn and of a kill, need not walk every record.
class CBotRecords {
public:
    template <typename... Args>
    void emplace_back(Args&&... args) {
        Count(records_.emplace_back(std::forward<Args>(args)...));
    }

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const CBot& operator[](std::size_t index) const { return records_[index]; }
    std::vector<CBot>::const_iterator begin() const { return records_.begin(); }
    std::vector<CBot>::const_iterator end() const { return records_.end(); }

    std::size_t ActiveCount() const { return records_.size() - inactive_; }
    // The first inactive record, or null.
    const CBot* FirstInactive() const;
    // The first inactive record becomes active again; false when there is none.
    bool ReactivateFirstInactive();
    // The first record holding the entity becomes inactive and lets it go; nothing when none does.
    void ReleaseFirstHolding(const std::shared_ptr<Entity>& held);

private:
    void Count(const CBot& added);
    std::size_t IndexOfFirstInactive() const;  // size() when none

    std::vector<CBot> records_;
    std::size_t inactive_ = 0;
    std::size_t holding_ = 0;  // made with an entity and not released since; some may have expired
};
