#pragma once

#include <memory>
#include <vector>

#include "mojo/graphics/image.h"

// The top-left corner of one background tile, in window pixels.
class CTile {
public:
    CTile(int px, int py);

    int x;
    int y;
};

// Rows of slots, each holding a tile or nothing.
using TileGrid = std::vector<std::vector<std::unique_ptr<CTile>>>;

// The positions of a grid of copies of one image, scrolled down a pixel per frame, each tile
// wrapping above the top once it passes the window's bottom edge. Nothing draws the tiles.
class CBackGroundMgr {
public:
    CBackGroundMgr() = default;

    // `gridRows` rows of `gridCols` empty slots; no rows when `gridRows` is 0 or less.
    TileGrid AllocateArray(int gridRows, int gridCols) const;
    // Lays the grid out from the window's top-left corner, row 0 one image height above it.
    // Returns 1 and changes nothing when rows or cols is below 1 or the image is absent; else 0.
    int InitGrid(int gridRows, int gridCols, mojo::Image* tileImage);
    void Update();
    // Drops the tiles; rows, cols and image stay.
    void ClearGrid();

    int rows = 0;
    int cols = 0;
    mojo::Image* image = nullptr;  // observed
    TileGrid tiles;                // empty: no grid
};
