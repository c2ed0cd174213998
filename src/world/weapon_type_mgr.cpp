/*
 * Holds the weapon table and answers lookups by id or by name. Each getter hands LastMatch a row
 * predicate, a field reader and a fallback. LastMatch walks every row and keeps the field of the
 * last row that matches. The constructor passes id 0 for all five rows, so they take ids 1 to 5
 * from the running count.
 */
#include "world/weapon_type_mgr.h"

#include <cstddef>

namespace {

// Only A to Z fold; every other code unit compares as it is.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    // Strings of different length never match, so the loop below can index both strings safely.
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
    // The fourth constructor call sees a count of 4, so "PlayerLaser" gets id 4. An explicit id
    // may repeat a counted one, and the later row then wins every lookup by that id.
    row.id = id != 0 ? id : weaponTypeCount;
    row.extra1 = extra1;
    row.name = name;
    row.damage = damage;
    row.extra2 = extra2;
    row.fireDelay = fireDelay;
    weaponTypes.push_back(row);
}

namespace {

// Every lookup visits all rows; a later match replaces an earlier one, and no match leaves the
// lookup's default.
template <typename Match, typename Field>
auto LastMatch(const std::vector<TWeaponTypeData>& rows, Match match, Field field,
               decltype(field(rows.front())) fallback) {
    // The fallback has the field's own type. For GetWeaponNameByID, the literal "none" becomes a
    // std::string.
    auto result = fallback;
    for (const auto& row : rows) {
        if (match(row)) {
            result = field(row);
        }
    }
    return result;
}

auto IdIs(int id) {
    return [id](const TWeaponTypeData& row) { return row.id == id; };
}

auto NameIs(const std::string& name) {
    // The name is captured by reference. This holds only because the predicate is used within the
    // same getter call.
    return [&name](const TWeaponTypeData& row) { return row.name == name; };
}

std::string NameOf(const TWeaponTypeData& row) {
    return row.name;
}

int IdOf(const TWeaponTypeData& row) {
    return row.id;
}

int FireDelayOf(const TWeaponTypeData& row) {
    return row.fireDelay;
}

int DamageOf(const TWeaponTypeData& row) {
    return row.damage;
}

}  // namespace

std::string CWeaponTypeMgr::GetWeaponNameByID(int id) const {
    return LastMatch(weaponTypes, IdIs(id), NameOf, "none");
}

int CWeaponTypeMgr::GetWeaponIDByName(const std::string& name) const {
    // Only this lookup ignores case. "playerlaser" gives 4 here, while
    // GetWeaponFireDelayByName("playerlaser") finds no row and gives 10.
    const auto sameLetters = [&name](const TWeaponTypeData& row) {
        return EqualIgnoringCase(row.name, name);
    };
    return LastMatch(weaponTypes, sameLetters, IdOf, 0);
}

int CWeaponTypeMgr::GetWeaponFireDelayByName(const std::string& name) const {
    return LastMatch(weaponTypes, NameIs(name), FireDelayOf, 10);
}

int CWeaponTypeMgr::GetWeaponFireDelayByID(int id) const {
    // ShootWeapon relies on this lookup. An unknown id yields 10, the same value as ShootWeapon's
    // minimum delay.
    return LastMatch(weaponTypes, IdIs(id), FireDelayOf, 10);
}

int CWeaponTypeMgr::GetWeaponDamageByName(const std::string& name) const {
    return LastMatch(weaponTypes, NameIs(name), DamageOf, 0);
}

int CWeaponTypeMgr::GetWeaponDamageByID(int id) const {
    return LastMatch(weaponTypes, IdIs(id), DamageOf, 0);
}
