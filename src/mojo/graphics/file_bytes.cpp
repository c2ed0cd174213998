/*
 * Reads a whole file into memory through SDL's file abstraction after the asset path is resolved,
 * and returns nothing only when the file cannot be opened.
 */
#include "mojo/graphics/file_bytes.h"

#include <SDL.h>

#include "core/asset_path.h"

namespace mojo {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(std::string_view path) {
    const std::string resolved = core::ResolveAssetPath(path);
    SDL_RWops* file = SDL_RWFromFile(resolved.c_str(), "rb");
    if (file == nullptr) {
        // Clearing SDL's error string means a missing file leaves nothing behind for a later
        // SDL_GetError to report.
        SDL_ClearError();
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    const Sint64 size = SDL_RWsize(file);
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        const std::size_t read = SDL_RWread(file, bytes.data(), 1, bytes.size());
        // A short read shrinks the vector to the bytes actually read.
        bytes.resize(read);
    } else {
        // Size unknown: read in chunks until the end.
        std::uint8_t chunk[16384];
        for (std::size_t got; (got = SDL_RWread(file, chunk, 1, sizeof chunk)) > 0;) {
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
    }
    SDL_RWclose(file);
    return bytes;
}

}  // namespace mojo
