/*
 * Pins the spacecraft table that every CEntityMgr builds for itself: 27 rows with ids 1 to 27 in
 * order, fixed names, and a set of columns left at zero. Checks AddSpacecraftData's mapping from
 * parameter order to columns. Each pool owns a separate copy, so editing one leaves another alone,
 * and Clear keeps the table. The values are checked as they stand, including rows that fall
 * outside the others' pattern.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/entity_mgr.h"

namespace {

TEST(SpacecraftTable, EveryPoolCarriesTheTwentySevenRowsInIdOrder) {
    const CEntityMgr pool;
    EXPECT_EQ(pool.spacecraftCount, 27);
    ASSERT_EQ(pool.spacecraftTable.size(), 27u);
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(pool.spacecraftTable[static_cast<std::size_t>(i)].id, i + 1);
    }
    const std::vector<std::string> names = {
        "Orbital Shuttle", "Courier",    "Escort",          "Fast Freighter",  "Star Fighter",
        "Small shuttle",   "Scout",      "Assault Fighter", "Corvette",        "Destroyer",
        "Frigate",         "Hauler",     "Bulk Freighter",  "Troop Transport", "Cruiser",
        "Strike Cruiser",  "Battleship", "Fleet Carrier",   "Heavy Transport", "Tanker",
        "Battle Cruiser",  "Liner",      "Colony Ship",     "Dreadnought",     "Star Carrier",
        "Star Freighter",  "Bomber",
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(pool.spacecraftTable[i].name, names[i]);
    }
    for (const CEntitySpacecraftData& row : pool.spacecraftTable) {
        // Six of these columns take no AddSpacecraftData parameter; column28 does take one, but
        // every built row holds 0 there as well.
        for (const int unwritten : {row.column5, row.column15, row.column16, row.column29,
                                    row.column30, row.column34, row.column28}) {
            EXPECT_EQ(unwritten, 0) << row.name;
        }
        // Column 32 is 4 in every row except the last, id 27, which has 3.
        EXPECT_EQ(row.column32, row.id == 27 ? 3 : 4) << row.name;
    }
}

TEST(SpacecraftTable, ParametersLandInTheirMappedColumns) {
    const CEntityMgr pool;
    const CEntitySpacecraftData& shuttle = pool.spacecraftTable.front();
    const std::vector<int> columns = {
        shuttle.column1,  shuttle.column2,  shuttle.column3,  shuttle.column4,  shuttle.column6,
        shuttle.column7,  shuttle.column8,  shuttle.column9,  shuttle.column10, shuttle.column11,
        shuttle.column12, shuttle.column13, shuttle.column14, shuttle.column17, shuttle.column18,
        shuttle.column19, shuttle.column20, shuttle.column21, shuttle.column22, shuttle.column23,
        shuttle.column24, shuttle.column25, shuttle.column26, shuttle.column27, shuttle.column31,
        shuttle.column32, shuttle.column33, shuttle.column35,
    };
    // The first row's values, in the same column order as the vector above. Columns 5, 15, 16, 28,
    // 29, 30 and 34 are left out.
    EXPECT_EQ(columns, (std::vector<int>{30, 1,  2,  2500, 11, 9, 8, 20, 3, 2, 0, 120, 2, 0,
                                         4,  12, 12, 52,   3,  3, 0, 0,  1, 1, 1, 4,   5, 23}));

    // The last row breaks the others' ranges and is kept as it is.
    const CEntitySpacecraftData& bomber = pool.spacecraftTable.back();
    EXPECT_EQ(bomber.column6, 24);
    EXPECT_EQ(bomber.column4, 8);
    EXPECT_EQ(bomber.column19, 0);
    EXPECT_EQ(bomber.column24, 31);
    EXPECT_EQ(bomber.column32, 3);
    EXPECT_EQ(bomber.column1, 165);
    EXPECT_EQ(bomber.column33, 6);

    // Index 22 is id 23, the Colony Ship row.
    const CEntitySpacecraftData& colony = pool.spacecraftTable[22];
    EXPECT_EQ(colony.column1, 100000);
    EXPECT_EQ(colony.column13, 16000);
    EXPECT_EQ(colony.column19, 2000);
    EXPECT_EQ(colony.column35, 0);
}

TEST(SpacecraftTable, TwoPoolsHoldEqualButSeparateTables) {
    CEntityMgr ships;
    const CEntityMgr bullets;
    EXPECT_EQ(ships.spacecraftTable, bullets.spacecraftTable);
    // Changing the ships' copy must not reach the bullets' copy, so each pool holds its own table
    // by value.
    ships.spacecraftTable[0].column1 = -1;
    ships.spacecraftTable[0].name = "changed";
    EXPECT_EQ(bullets.spacecraftTable[0].column1, 30);
    EXPECT_EQ(bullets.spacecraftTable[0].name, "Orbital Shuttle");

    // Clear empties entities but leaves the table and its count of 27 intact.
    ships.Clear();
    EXPECT_EQ(ships.spacecraftCount, 27);
    EXPECT_EQ(ships.spacecraftTable.size(), 27u);
}

TEST(SpacecraftTable, AddingARowTakesTheIdAsPassed) {
    CEntityMgr pool;
    // Id 5 repeats an existing row's id and is stored as given. The parameters after the name
    // carry 1 to 29, so the column each lands in can be read from its value.
    pool.AddSpacecraftData(5, "Repeat", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                           18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29);
    EXPECT_EQ(pool.spacecraftCount, 28);
    ASSERT_EQ(pool.spacecraftTable.size(), 28u);
    const CEntitySpacecraftData& row = pool.spacecraftTable.back();
    EXPECT_EQ(row.id, 5);
    EXPECT_EQ(row.name, "Repeat");
    // Parameter n carried the value n - 2.
    const std::vector<int> byParameter = {
        row.column2,  row.column6,  row.column7,  row.column8,  row.column9,  row.column13,
        row.column3,  row.column10, row.column11, row.column12, row.column14, row.column4,
        row.column17, row.column18, row.column19, row.column1,  row.column20, row.column21,
        row.column22, row.column33, row.column23, row.column24, row.column25, row.column26,
        row.column27, row.column28, row.column31, row.column32, row.column35,
    };
    for (std::size_t i = 0; i < byParameter.size(); ++i) {
        // Index i holds parameter i + 3, since the id and name are parameters 1 and 2, and so
        // holds the value i + 1.
        EXPECT_EQ(byParameter[i], static_cast<int>(i) + 1) << "parameter " << i + 3;
    }
    // The six columns with no parameter stay 0 even on a row added by hand.
    EXPECT_EQ(
        row.column5 + row.column15 + row.column16 + row.column29 + row.column30 + row.column34, 0);
}

}  // namespace
