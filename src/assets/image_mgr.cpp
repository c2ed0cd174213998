/*
 * Loads every row of ImageTable into the registry once and gives each loaded image a centred
 * handle. A failed file is reported by an exception thrown and caught inside the row's
 * constructor, leaving that row's image null. Lookups by key scan the rows in order. Lookups by
 * image go through an open-addressing index on the image's address, built in the constructor.
 * DecodeImageTableAhead gives the same table's paths to background decoding before the registry
 * exists.
 */
#include "assets/image_mgr.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "assets/asset_globals.h"
#include "assets/image_table.h"
#include "core/print.h"
#include "mojo/graphics/image_decode_ahead.h"

ImageMissing::ImageMissing(std::string text) : message(std::move(text)) {}

CImageData::CImageData(int rowId, std::string key, std::string assetPath, int /*unusedFlag*/,
                       float drawScale, int scorePoints) {
    // Only a load failure is handled here; anything else goes to the caller.
    try {
        id = rowId;
        name = std::move(key);
        path = std::move(assetPath);
        image = mojo::Image::Load(path, nullptr, mojo::TextureFilter | mojo::TextureMipmap);
        scale = drawScale;
        points = scorePoints;
        // The throw is caught just below, so the row keeps its id, name, path, scale and points
        // with a null image, and the handle is never set.
        if (!image) {
            throw ImageMissing("Image '" + path + "' failed to load!");
        }
        image->SetHandle(core::Vec2(0.5f, 0.5f));
    } catch (const ImageMissing& missing) {
        core::PrintLine(missing.message);
    }
}

void DecodeImageTableAhead() {
    std::vector<std::string_view> paths;
    for (const ImageRow& row : ImageTable) {
        paths.emplace_back(row.path);
    }
    mojo::DecodeImagesAhead(paths);
}

CImageMgr::CImageMgr() {
    images.resize(NumImages);
    for (int i = 0; i < NumImages; ++i) {
        const ImageRow& row = ImageTable[i];
        images[i] = CImageData(i + 1, row.key, row.path, 1, row.scale, row.points);
    }
    // The rows never change once loaded, so each image's row is found once, here, for the box
    // test's many lookups. Only absent images repeat; the first of those rows is kept.
    rowIndex_.resize(std::bit_ceil(2 * images.size() + 1));
    const std::size_t mask = rowIndex_.size() - 1;
    for (std::size_t row = 0; row < images.size(); ++row) {
        const mojo::Image* image = images[row].image.get();
        std::size_t slot = HomeSlotOf(image);
        // Linear probing stops at an empty slot or at the same image; a repeated null image finds
        // its first row's slot and is not stored again.
        while (rowIndex_[slot].row != kNoRow && rowIndex_[slot].image != image) {
            slot = (slot + 1) & mask;
        }
        if (rowIndex_[slot].row == kNoRow) {
            rowIndex_[slot] = IndexSlot{image, row};
        }
    }
}

std::size_t CImageMgr::HomeSlotOf(const mojo::Image* image) const {
    // Fibonacci hashing: the product's high bits mix every bit of the address.
    const std::uint64_t product =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(image)) * 0x9E3779B97F4A7C15u;
    // Takes the product's bits from 32 upward, masked to the table's power-of-two size.
    return static_cast<std::size_t>(product >> 32) & (rowIndex_.size() - 1);
}

mojo::Image* CImageMgr::GetImageByName(const std::string& key) const {
    for (const CImageData& row : images) {
        if (row.name == key) return row.image.get();
    }
    return nullptr;
}

const CImageData* CImageMgr::FindByImage(const mojo::Image* image) const {
    if (rowIndex_.empty()) {  // moved from
        return nullptr;
    }
    const std::size_t mask = rowIndex_.size() - 1;
    // Ends at an empty slot, which the half-empty table guarantees, or at the image's first row.
    for (std::size_t slot = HomeSlotOf(image);; slot = (slot + 1) & mask) {
        const IndexSlot& entry = rowIndex_[slot];
        if (entry.row == kNoRow) {
            return nullptr;
        }
        if (entry.image == image) {
            return &images[entry.row];
        }
    }
}

float CImageMgr::GetScaleByImage(const mojo::Image* image) const {
    const CImageData* row = FindByImage(image);
    return row ? row->scale : 1.0f;
}

int CImageMgr::GetPointsByImage(const mojo::Image* image) const {
    const CImageData* row = FindByImage(image);
    return row ? row->points : 0;
}

std::string CImageMgr::GetNameByImage(const mojo::Image* image) const {
    const CImageData* row = FindByImage(image);
    return row ? row->name : std::string();
}
