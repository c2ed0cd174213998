#include "world/weapon_type_mgr.h"

#include <cstddef>

namespace {

// Only A to Z fold; every other code unit compares as it is.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

CWeaponTypeMgr::CWeaponTypeMgr() {
    AddWeaponType(0, 3, "Fists", 6, 0, 0);
    AddWeaponType(0, 3, "Sword", 8, 1, 0);
    AddWeaponType(0, 3, "Axe", 12, 2, 0);
    AddWeaponType(0, 3, "PlayerLaser", 8, 0, 40);
    AddWeaponType(0, 3, "Ship3Laser", 8, 0, 60);
}

void CWeaponTypeMgr::AddWeaponType(int id, int extra1, const std::string& name, int damage,
                                   int extra2, int fireDelay) {
    weaponTypeCount += 1;
    TWeaponTypeData row;
    row.id = id != 0 ? id : weaponTypeCount;
    row.extra1 = extra1;
    row.name = name;
    row.damage = damage;
    row.extra2 = extra2;
    row.fireDelay = fireDelay;
    weaponTypes.push_back(row);
}

// Every lookup visits all rows; a later match replaces an earlier one.

std::string CWeaponTypeMgr::GetWeaponNameByID(int id) const {
    std::string result = "none";
    for (const auto& row : weaponTypes) {
        if (row.id == id) {
            result = row.name;
        }
    }
    return result;
}

int CWeaponTypeMgr::GetWeaponIDByName(const std::string& name) const {
    int result = 0;
    for (const auto& row : weaponTypes) {
        if (EqualIgnoringCase(row.name, name)) {
            result = row.id;
        }
    }
    return result;
}

int CWeaponTypeMgr::GetWeaponFireDelayByName(const std::string& name) const {
    int result = 10;
    for (const auto& row : weaponTypes) {
        if (row.name == name) {
            result = row.fireDelay;
        }
    }
    return result;
}

int CWeaponTypeMgr::GetWeaponFireDelayByID(int id) const {
    int result = 10;
    for (const auto& row : weaponTypes) {
        if (row.id == id) {
            result = row.fireDelay;
        }
    }
    return result;
}

int CWeaponTypeMgr::GetWeaponDamageByName(const std::string& name) const {
    int result = 0;
    for (const auto& row : weaponTypes) {
        if (row.name == name) {
            result = row.damage;
        }
    }
    return result;
}

int CWeaponTypeMgr::GetWeaponDamageByID(int id) const {
    int result = 0;
    for (const auto& row : weaponTypes) {
        if (row.id == id) {
            result = row.damage;
        }
    }
    return result;
}
