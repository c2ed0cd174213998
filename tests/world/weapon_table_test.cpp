/*
 * Checks the weapon table that a default-constructed CWeaponTypeMgr builds and the lookups over
 * it. The lookups by id or name fall back to "none", 0 or a fire delay of 10 when nothing matches.
 * Only GetWeaponIDByName ignores case. The last test adds rows to show how ids are assigned and
 * which row answers when ids or names repeat.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/weapon_type_mgr.h"

namespace {

TEST(WeaponTable, HoldsTheFiveRowsInOrder) {
    const CWeaponTypeMgr table;
    struct Row {
        int id;
        std::string name;
        int damage;
        int extra2;
        int fireDelay;
    };
    const std::vector<Row> expected = {
        {1, "Fists", 6, 0, 0},        {2, "Sword", 8, 1, 0},       {3, "Axe", 12, 2, 0},
        {4, "PlayerLaser", 8, 0, 40}, {5, "Ship3Laser", 8, 0, 60},
    };
    EXPECT_EQ(table.weaponTypeCount, 5);
    EXPECT_EQ(table.presetCount, 5);
    ASSERT_EQ(table.weaponTypes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TWeaponTypeData& row = table.weaponTypes[i];
        EXPECT_EQ(row.id, expected[i].id);
        // Every preset row carries 3 here, so the field is checked as a constant rather than per
        // row.
        EXPECT_EQ(row.extra1, 3);
        EXPECT_EQ(row.name, expected[i].name);
        EXPECT_EQ(row.damage, expected[i].damage);
        EXPECT_EQ(row.extra2, expected[i].extra2);
        EXPECT_EQ(row.fireDelay, expected[i].fireDelay);
    }
}

TEST(WeaponTable, LookupsAnswerWithTheirDefaultsAndOnlyTheIdByNameIgnoresCase) {
    const CWeaponTypeMgr table;
    EXPECT_EQ(table.GetWeaponNameByID(4), "PlayerLaser");
    EXPECT_EQ(table.GetWeaponNameByID(0), "none");
    EXPECT_EQ(table.GetWeaponNameByID(6), "none");
    EXPECT_EQ(table.GetWeaponIDByName("playerlaser"), 4);
    EXPECT_EQ(table.GetWeaponIDByName("SHIP3LASER"), 5);
    EXPECT_EQ(table.GetWeaponIDByName("Laser"), 0);
    EXPECT_EQ(table.GetWeaponFireDelayByName("Ship3Laser"), 60);
    // The fire-delay lookup by name compares case exactly, so this misses and returns the default
    // 10, while a missed damage lookup returns 0.
    EXPECT_EQ(table.GetWeaponFireDelayByName("ship3laser"), 10);
    EXPECT_EQ(table.GetWeaponFireDelayByName("Fists"), 0);
    EXPECT_EQ(table.GetWeaponFireDelayByID(1), 0);
    EXPECT_EQ(table.GetWeaponFireDelayByID(5), 60);
    EXPECT_EQ(table.GetWeaponFireDelayByID(9), 10);
    EXPECT_EQ(table.GetWeaponDamageByName("Axe"), 12);
    EXPECT_EQ(table.GetWeaponDamageByName("axe"), 0);
    EXPECT_EQ(table.GetWeaponDamageByID(3), 12);
    EXPECT_EQ(table.GetWeaponDamageByID(9), 0);
}

TEST(WeaponTable, TheNamedIdsAreTheRowsOfTheirWeapons) {
    const CWeaponTypeMgr table;
    EXPECT_EQ(table.GetWeaponNameByID(PlayerLaserWeaponId), "PlayerLaser");
    EXPECT_EQ(table.GetWeaponNameByID(FighterLaserWeaponId), "Ship3Laser");
}

TEST(WeaponTable, AnExplicitIdReservesNothingAndTheLastMatchWins) {
    CWeaponTypeMgr table;
    table.AddWeaponType(7, 3, "Cannon", 20, 0, 90);
    EXPECT_EQ(table.weaponTypes.back().id, 7);
    EXPECT_EQ(table.weaponTypeCount, 6);
    table.AddWeaponType(0, 3, "Blaster", 30, 1, 25);
    // Passing 0 asks for an assigned id. The count goes from 6 to 7 and the row takes 7, the same
    // id as Cannon, because the explicit 7 reserved nothing.
    EXPECT_EQ(table.weaponTypes.back().id, 7);
    EXPECT_EQ(table.weaponTypeCount, 7);
    // Both rows have id 7, and Blaster, the later one, answers.
    EXPECT_EQ(table.GetWeaponNameByID(7), "Blaster");
    EXPECT_EQ(table.GetWeaponFireDelayByID(7), 25);
    EXPECT_EQ(table.GetWeaponDamageByID(7), 30);

    table.AddWeaponType(9, 3, "cannon", 40, 0, 15);  // same name but for case
    // "Cannon" (id 7) and "cannon" (id 9) both match when case is ignored, so the later row gives
    // 9. The exact-case lookups below each reach only their own row.
    EXPECT_EQ(table.GetWeaponIDByName("CANNON"), 9);
    EXPECT_EQ(table.GetWeaponFireDelayByName("Cannon"), 90);
    EXPECT_EQ(table.GetWeaponDamageByName("cannon"), 40);
}

}  // namespace
