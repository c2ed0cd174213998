/*
 * Builds the spacecraft table as each entity pool is constructed. It appends 27 fixed rows through
 * AddSpacecraftData, which copies each row's 29 numbers into numbered columns and counts the rows.
 */
#include "world/spacecraft_data.h"

#include "world/entity_mgr.h"

// Every pool carries its own copy of the spacecraft table; nothing reads it in play.
CEntityMgr::CEntityMgr() {
    // clang-format off
    AddSpacecraftData(1, "Orbital Shuttle", 1, 11, 9, 8, 20, 120, 2, 3, 2, 0, 2, 2500, 0, 4, 12, 30, 12, 52, 3, 5, 3, 0, 0, 1, 1, 0, 1, 4, 23);
    // Ids rise by one per call, from 1 to 27. After the constructor, spacecraftCount is 27, equal
    // to the table's size and to the last id, and the row with id n sits at index n - 1.
    AddSpacecraftData(2, "Courier", 1, 11, 9, 8, 20, 160, 2, 3, 2, 2, 2, 3000, 2, 4, 12, 30, 12, 48, 3, 6, 3, 0, 0, 3, 2, 0, 1, 4, 24);
    AddSpacecraftData(3, "Escort", 1, 7, 5, 5, 30, 400, 4, 3, 2, 2, 2, 3000, 3, 8, 24, 30, 16, 52, 3, 6, 11, 12, 6, 3, 3, 0, 2, 4, 25);
    AddSpacecraftData(4, "Fast Freighter", 1, 7, 5, 5, 20, 320, 2, 3, 2, 2, 1, 3500, 3, 4, 4, 300, 16, 52, 3, 6, 4, 12, 0, 3, 2, 0, 2, 4, 0);
    AddSpacecraftData(5, "Star Fighter", 1, 19, 13, 6, 20, 160, 8, 7, 6, 8, 2, 3500, 2, 1, 1, 1700, 8, 48, 2, 6, 1, 0, 0, 3, 2, 0, 1, 4, 26);
    AddSpacecraftData(6, "Small shuttle", 1, 13, 11, 9, 20, 80, 2, 3, 2, 2, 3, 3500, 1, 1, 4, 2400, 8, 40, 1, 6, 3, 0, 0, 3, 2, 0, 1, 4, 0);
    AddSpacecraftData(7, "Scout", 1, 7, 5, 5, 30, 300, 2, 3, 2, 2, 1, 3500, 3, 8, 8, 30, 16, 52, 2, 6, 11, 0, 6, 3, 3, 0, 2, 4, 28);
    AddSpacecraftData(8, "Assault Fighter", 1, 19, 13, 6, 40, 180, 8, 7, 6, 8, 2, 4000, 4, 1, 1, 1200, 8, 48, 2, 7, 19, 0, 18, 5, 5, 0, 1, 4, 29);
    AddSpacecraftData(9, "Corvette", 2, 7, 5, 5, 30, 800, 4, 3, 2, 2, 1, 3500, 3, 16, 32, 150, 16, 56, 2, 6, 1, 1, 6, 3, 3, 0, 2, 4, 0);
    AddSpacecraftData(10, "Destroyer", 2, 11, 7, 7, 30, 1600, 4, 5, 4, 4, 1, 3000, 3, 80, 48, 400, 16, 60, 2, 6, 11, 9, 8, 2, 3, 0, 2, 4, 0);
    AddSpacecraftData(11, "Frigate", 2, 11, 7, 7, 30, 1200, 4, 5, 4, 4, 1, 3000, 3, 60, 32, 200, 16, 60, 2, 6, 11, 9, 8, 2, 3, 0, 2, 4, 0);
    AddSpacecraftData(12, "Hauler", 2, 7, 5, 5, 20, 720, 2, 3, 2, 2, 1, 2500, 3, 8, 8, 3300, 16, 56, 3, 6, 4, 4, 0, 2, 1, 0, 2, 4, 30);
    AddSpacecraftData(13, "Bulk Freighter", 3, 7, 5, 7, 20, 2500, 2, 3, 2, 2, 1, 2500, 3, 8, 8, 20000, 16, 60, 3, 6, 4, 4, 0, 2, 1, 0, 2, 4, 31);
    AddSpacecraftData(14, "Troop Transport", 3, 7, 5, 7, 30, 3000, 2, 3, 2, 2, 1, 3500, 3, 32, 80, 10000, 16, 60, 3, 6, 3, 3, 0, 3, 3, 0, 2, 4, 0);
    AddSpacecraftData(15, "Cruiser", 3, 7, 5, 5, 30, 4000, 6, 3, 2, 2, 1, 3000, 3, 120, 80, 7200, 16, 64, 2, 6, 1, 1, 6, 2, 3, 0, 2, 4, 0);
    AddSpacecraftData(16, "Strike Cruiser", 3, 11, 7, 7, 40, 5000, 8, 5, 4, 4, 1, 3500, 5, 160, 40, 1200, 16, 68, 2, 7, 13, 13, 18, 6, 6, 0, 2, 4, 0);
    AddSpacecraftData(17, "Battleship", 4, 11, 7, 7, 30, 8000, 4, 5, 4, 4, 1, 3000, 3, 400, 200, 30000, 16, 16, 2, 6, 11, 9, 8, 2, 3, 0, 2, 4, 0);
    AddSpacecraftData(18, "Fleet Carrier", 4, 11, 7, 7, 30, 10000, 6, 5, 4, 4, 1, 3000, 3, 320, 80, 40000, 16, 72, 2, 6, 10, 10, 6, 2, 3, 0, 2, 4, 32);
    AddSpacecraftData(19, "Heavy Transport", 4, 7, 5, 7, 30, 7000, 2, 3, 2, 2, 1, 3000, 3, 24, 20, 60000, 16, 68, 3, 6, 4, 2, 0, 2, 3, 0, 2, 4, 0);
    AddSpacecraftData(20, "Tanker", 4, 7, 5, 7, 30, 5000, 2, 3, 2, 2, 1, 3500, 3, 32, 8, 52000, 16, 60, 3, 6, 4, 4, 0, 3, 3, 0, 2, 4, 0);
    AddSpacecraftData(21, "Battle Cruiser", 4, 11, 7, 7, 30, 9000, 4, 5, 4, 4, 1, 4000, 5, 320, 160, 50000, 16, 72, 2, 7, 20, 20, 18, 6, 4, 0, 2, 4, 0);
    AddSpacecraftData(22, "Liner", 4, 7, 5, 7, 30, 5000, 2, 3, 2, 2, 1, 4000, 5, 200, 800, 40000, 16, 68, 3, 7, 21, 21, 0, 5, 4, 0, 2, 4, 0);
    AddSpacecraftData(23, "Colony Ship", 5, 7, 5, 7, 30, 16000, 2, 3, 2, 2, 1, 4000, 5, 400, 2000, 100000, 16, 72, 3, 7, 19, 19, 18, 6, 4, 0, 2, 4, 0);
    AddSpacecraftData(24, "Dreadnought", 5, 11, 7, 7, 40, 24000, 6, 5, 4, 4, 1, 3500, 5, 2000, 1600, 120000, 16, 80, 2, 7, 15, 23, 17, 5, 6, 0, 2, 4, 0);
    AddSpacecraftData(25, "Star Carrier", 5, 11, 7, 7, 40, 20000, 6, 5, 4, 4, 1, 3500, 5, 2400, 600, 200000, 16, 80, 2, 7, 14, 13, 0, 5, 6, 0, 2, 4, 0);
    AddSpacecraftData(26, "Star Freighter", 4, 7, 5, 7, 30, 16000, 2, 3, 2, 2, 1, 4000, 3, 40, 24, 200000, 16, 76, 3, 7, 20, 20, 0, 6, 4, 0, 2, 4, 0);
    AddSpacecraftData(27, "Bomber", 1, 24, 5, 6, 30, 120, 8, 7, 6, 8, 3, 8, 4, 2, 0, 165, 8, 48, 2, 6, 3, 31, 8, 3, 2, 0, 1, 3, 0);
    // clang-format on
}

// The id is stored exactly as passed. Unlike the weapon table, no id is derived from the count,
// and a repeated id is not rejected.
void CEntityMgr::AddSpacecraftData(int id, const std::string& name, int p3, int p4, int p5, int p6,
                                   int p7, int p8, int p9, int p10, int p11, int p12, int p13,
                                   int p14, int p15, int p16, int p17, int p18, int p19, int p20,
                                   int p21, int p22, int p23, int p24, int p25, int p26, int p27,
                                   int p28, int p29, int p30, int p31) {
    // Counts calls, one per appended row. It therefore keeps pace with spacecraftTable.size() as
    // long as rows are only added here.
    spacecraftCount += 1;
    // Every column starts at 0, so the columns this mapping skips read 0 in every row.
    CEntitySpacecraftData row;
    row.id = id;
    row.name = name;
    // The numbers fill the columns in this fixed, non-sequential mapping; column5, column15,
    // column16, column29, column30 and column34 are never written.
    row.column2 = p3;
    row.column6 = p4;
    row.column7 = p5;
    row.column8 = p6;
    row.column9 = p7;
    row.column13 = p8;
    // The seventh number lands in column3. For "Orbital Shuttle" that is 2.
    row.column3 = p9;
    row.column10 = p10;
    row.column11 = p11;
    row.column12 = p12;
    row.column14 = p13;
    // The twelfth number goes to column4. For "Orbital Shuttle" that is 2500.
    row.column4 = p14;
    row.column17 = p15;
    row.column18 = p16;
    row.column19 = p17;
    // The sixteenth number fills column1. For "Orbital Shuttle" that is 30, even though it comes
    // after fifteen other values.
    row.column1 = p18;
    row.column20 = p19;
    row.column21 = p20;
    row.column22 = p21;
    // The twentieth number skips ahead to column33, and the next one returns to column23. For
    // "Orbital Shuttle" these are 5 and 3.
    row.column33 = p22;
    row.column23 = p23;
    row.column24 = p24;
    row.column25 = p25;
    row.column26 = p26;
    row.column27 = p27;
    row.column28 = p28;
    row.column31 = p29;
    row.column32 = p30;
    // The last number lands in column35. For "Orbital Shuttle" that is 23, and for "Fast
    // Freighter" it is 0.
    row.column35 = p31;
    // Rows keep call order, so a row's index is one less than the number of calls made before and
    // including it.
    spacecraftTable.push_back(row);
}
