#include "assets/image_mgr.h"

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
}

mojo::Image* CImageMgr::GetImageByName(const std::string& key) const {
    for (const CImageData& row : images) {
        if (row.name == key) return row.image.get();
    }
    return nullptr;
}

const CImageData* CImageMgr::FindByImage(const mojo::Image* image) const {
    for (const CImageData& row : images) {
        if (row.image.get() == image) return &row;
    }
    return nullptr;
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
