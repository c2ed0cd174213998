/*
 * Lays out one tile position per grid slot, spaced by the image's measured size, and moves them
 * all down each Update. InitGrid must succeed before Update moves anything. After ClearGrid,
 * Update does nothing until InitGrid runs again.
 */
#include "effects/background_mgr.h"

#include "assets/image_measure.h"
#include "effects/field.h"

CTile::CTile(int px, int py) : x(px), y(py) {}

TileGrid CBackGroundMgr::AllocateArray(int gridRows, int gridCols) const {
    TileGrid grid;
    // A gridCols of 0 or less still gives the rows, each with no slots.
    if (gridRows <= 0) return grid;
    grid.resize(static_cast<std::size_t>(gridRows));
    if (gridCols > 0) {
        for (auto& row : grid) row.resize(static_cast<std::size_t>(gridCols));
    }
    return grid;
}

int CBackGroundMgr::InitGrid(int gridRows, int gridCols, mojo::Image* tileImage) {
    // Without its image the grid has no spacing: it is not set up at all.
    if (gridRows < 1 || gridCols < 1 || tileImage == nullptr) return 1;
    rows = gridRows;
    image = tileImage;
    cols = gridCols;
    // Replaces any earlier grid, freeing its tiles.
    tiles = AllocateArray(rows, cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const float height = ImageHeightOf(image);
            const float width = ImageWidthOf(image);
            // With a 64 by 64 image, slot r 0, c 2 starts at x 128, y -64, and row 1 starts at y
            // 0.
            tiles[r][c] =
                std::make_unique<CTile>(static_cast<int>(static_cast<float>(c) * width),
                                        static_cast<int>(height * static_cast<float>(r - 1)));
        }
    }
    return 0;
}

void CBackGroundMgr::Update() {
    // After ClearGrid, rows and cols keep their values, so indexing the emptied grid without this
    // check would run past its end.
    if (tiles.empty()) return;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            CTile& tile = *tiles[r][c];
            tile.y += 1;
            // Asked per tile: a change of the window's size moves the wrap line at once.
            if (tile.y > FieldHeight()) {
                // If the field is 600 high, a tile reaching y 601 jumps to -64 and re-enters from
                // above.
                tile.y = static_cast<int>(-ImageHeightOf(image));
            }
        }
    }
}

void CBackGroundMgr::ClearGrid() {
    tiles.clear();
}
