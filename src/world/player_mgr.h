#pragma once

#include <string>
#include <vector>

// One registered player: score, lives and the points still to gain before the next extra life.
class CPlayer {
public:
    CPlayer(int playerId, std::string playerName);

    int id;
    std::string name;
    int score = 0;  // no lower bound
    int pointsToExtraLife;
    int lives = 3;  // no lower bound
};

// The id AddPlayer gives the first player: the one local player's.
inline constexpr int FirstPlayerId = 1;

// The player registry. Ids are 1, 2, 3, ... in order of registration; an unknown id reads 0 and
// changes nothing.
class CPlayerMgr {
public:
    CPlayerMgr() = default;

    int AddPlayer(const std::string& playerName);
    // Credits points and counts them toward the next extra life; one life at most per call, and
    // points beyond the countdown are dropped.
    void IncScore(int playerId, int points);
    // Takes points off the score only: losses never count against the extra-life countdown.
    void DecScore(int playerId, int points);
    void DecLives(int playerId, int count);
    int GetScore(int playerId) const;
    int GetNumLives(int playerId) const;
    // Score 0 and 3 lives for every player; the extra-life countdown carries over.
    void ResetAll();

    std::vector<CPlayer> players;  // in order of registration

private:
    CPlayer* Find(int playerId);
    const CPlayer* Find(int playerId) const;
};
