#pragma once

#include <string>
#include <vector>

// One row of the weapon table. Only the fire delay is used in play.
class TWeaponTypeData {
public:
    int id = 0;
    int extra1 = 0;  // stored, never read
    std::string name;
    int damage = 0;     // never applied: one hit destroys
    int extra2 = 0;     // stored, never read
    int fireDelay = 0;  // hundredths of a second between two shots, before the level shortens it
};

// The ids of the two weapons in play: the constructor's fourth and fifth rows.
inline constexpr int PlayerLaserWeaponId = 4;   // "PlayerLaser"
inline constexpr int FighterLaserWeaponId = 5;  // "Ship3Laser"

// The weapon table. Lookups scan every row and the last match wins.
class CWeaponTypeMgr {
public:
    // The five rows "Fists", "Sword", "Axe", "PlayerLaser" (4) and "Ship3Laser" (5).
    CWeaponTypeMgr();

    // Appends a row; an id of 0 takes the new row count as its id.
    void AddWeaponType(int id, int extra1, const std::string& name, int damage, int extra2,
                       int fireDelay);

    std::string GetWeaponNameByID(int id) const;                  // "none" if no row has it
    int GetWeaponIDByName(const std::string& name) const;         // ignores case; 0 if none
    int GetWeaponFireDelayByName(const std::string& name) const;  // exact; 10 if none
    int GetWeaponFireDelayByID(int id) const;                     // 10 if none
    int GetWeaponDamageByName(const std::string& name) const;     // exact; 0 if none
    int GetWeaponDamageByID(int id) const;                        // 0 if none

    int presetCount = 5;  // never read
    int weaponTypeCount = 0;
    std::vector<TWeaponTypeData> weaponTypes;
};
