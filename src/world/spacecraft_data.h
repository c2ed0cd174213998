#pragma once

#include <string>

// One row of the spacecraft table that every entity pool carries. Nothing in the game reads
// the table; the columns keep their numbered names.
class CEntitySpacecraftData {
public:
    int id = 0;
    std::string name;
    int column1 = 0;
    int column2 = 0;
    int column3 = 0;
    int column4 = 0;
    int column5 = 0;
    int column6 = 0;
    int column7 = 0;
    int column8 = 0;
    int column9 = 0;
    int column10 = 0;
    int column11 = 0;
    int column12 = 0;
    int column13 = 0;
    int column14 = 0;
    int column15 = 0;
    int column16 = 0;
    int column17 = 0;
    int column18 = 0;
    int column19 = 0;
    int column20 = 0;
    int column21 = 0;
    int column22 = 0;
    int column23 = 0;
    int column24 = 0;
    int column25 = 0;
    int column26 = 0;
    int column27 = 0;
    int column28 = 0;
    int column29 = 0;
    int column30 = 0;
    int column31 = 0;
    int column32 = 0;
    int column33 = 0;
    int column34 = 0;
    int column35 = 0;

    friend bool operator==(const CEntitySpacecraftData&, const CEntitySpacecraftData&) = default;
};
