#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "mojo/graphics/image.h"

// The report of an image file that could not be loaded.
class ImageMissing {
public:
    explicit ImageMissing(std::string text);

    std::string message;
};

// One row of the image table. Loading happens in the constructor; a file that fails to load
// leaves `image` null and prints one line, and the row keeps its other fields.
class CImageData {
public:
    CImageData() = default;  // an empty slot: no key, no path, no image, scale 0, points 0
    // `unusedFlag` is not kept: every row passes 1 and nothing reads it.
    CImageData(int rowId, std::string key, std::string assetPath, int unusedFlag, float drawScale,
               int scorePoints);

    int id = 0;
    std::string name;
    std::string path;
    std::unique_ptr<mojo::Image> image;  // handle at the centre; null when the load failed
    float scale = 0.0f;
    int points = 0;
};

// Starts decoding every file of ImageTable on worker threads, so that the registry made later
// finds the pixels ready: called before the window and its GL context come up, it overlaps the
// two. Changes nothing the registry loads or reports.
void DecodeImageTableAhead();

// The image registry: the rows of ImageTable, loaded once, looked up by key or by image. Every
// lookup answers for the first matching row in id order. Needs a current GL context.
class CImageMgr {
public:
    CImageMgr();

    // The image of the first row whose key equals `key` exactly; null when none does.
    mojo::Image* GetImageByName(const std::string& key) const;

    // By identity of the image object; a null image matches the first row whose load failed.
    float GetScaleByImage(const mojo::Image* image) const;       // 1.0 when no row matches
    int GetPointsByImage(const mojo::Image* image) const;        // 0 when no row matches
    std::string GetNameByImage(const mojo::Image* image) const;  // "" when no row matches

    std::vector<CImageData> images;  // slot i holds the row with id i + 1

private:
    const CImageData* FindByImage(const mojo::Image* image) const;

    // The first row of each image, by open addressing in a power-of-two table at most half full
    // (absent images all share the null key).
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    struct IndexSlot {
        const mojo::Image* image = nullptr;
        std::size_t row = kNoRow;  // kNoRow: an empty slot
    };
    std::size_t HomeSlotOf(const mojo::Image* image) const;
    std::vector<IndexSlot> rowIndex_;
};
