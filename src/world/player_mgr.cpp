/*
 * Keeps registered players in a vector with each one's score, lives and extra-life countdown.
 * Every read and write goes through the private Find, a linear scan by id. A write to an id that
 * was never handed out is ignored, and a read of one returns 0.
 */
#include "world/player_mgr.h"

#include <utility>

#include "world/world_globals.h"

CPlayer::CPlayer(int playerId, std::string playerName)
    : id(playerId), name(std::move(playerName)), pointsToExtraLife(FirstExtraLifePoints) {}

int CPlayerMgr::AddPlayer(const std::string& playerName) {
    // Ids come from the current count, so the third registration gets FirstPlayerId + 2 = 3.
    const int newId = FirstPlayerId + static_cast<int>(players.size());
    players.emplace_back(newId, playerName);
    return newId;
}

CPlayer* CPlayerMgr::Find(int playerId) {
    for (CPlayer& player : players) {
        if (player.id == playerId) return &player;
    }
    return nullptr;
}

const CPlayer* CPlayerMgr::Find(int playerId) const {
    for (const CPlayer& player : players) {
        if (player.id == playerId) return &player;
    }
    return nullptr;
}

void CPlayerMgr::IncScore(int playerId, int points) {
    CPlayer* player = Find(playerId);
    if (!player) return;
    player->score += points;
    player->pointsToExtraLife -= points;
    // For example, a countdown of 100 and a call with 250 leaves -150. That earns one life, and
    // the countdown restarts at PointsPerExtraLife. The 150 beyond zero is lost.
    if (player->pointsToExtraLife <= 0) {
        player->lives += 1;
        player->pointsToExtraLife = PointsPerExtraLife;  // the excess is dropped
    }
}

void CPlayerMgr::DecScore(int playerId, int points) {
    if (CPlayer* player = Find(playerId)) player->score -= points;
}

void CPlayerMgr::DecLives(int playerId, int count) {
    if (CPlayer* player = Find(playerId)) player->lives -= count;
}

int CPlayerMgr::GetScore(int playerId) const {
    const CPlayer* player = Find(playerId);
    return player ? player->score : 0;
}

int CPlayerMgr::GetNumLives(int playerId) const {
    const CPlayer* player = Find(playerId);
    return player ? player->lives : 0;
}

void CPlayerMgr::ResetAll() {
    for (CPlayer& player : players) {
        player.score = 0;
        // Matches the default that a new CPlayer gets.
        player.lives = 3;
    }
}
