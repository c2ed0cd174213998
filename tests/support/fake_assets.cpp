/*
 * Builds a throwaway asset folder for tests and points the asset root at it for as long as the
 * object lives. The constructor makes a unique folder, copies a font into it, and writes one
 * generated image for each image table row and one tone WAV for each sound table row. It sets the
 * root only once every file is written, and the destructor resets the root before deleting the
 * folder. Images() and Sounds() turn the tables into lists once, on first use. ImageFile,
 * SoundFile and DefaultTestImageSize search those lists and throw std::out_of_range for an unknown
 * name.
 */
#include "support/fake_assets.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "assets/image_table.h"
#include "assets/sound_table.h"
#include "core/asset_path.h"
#include "support/image_encoding.h"
#include "support/wav_file.h"

namespace fs = std::filesystem;

namespace {

// Fallback font, copied only when the asset root has no font of its own.
const char* const kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

fs::path MakeTempFolder() {
    // mkdtemp rewrites the trailing XXXXXX of the buffer in place and creates the directory, so
    // the same string holds the finished path and each process gets its own folder.
    std::string pattern = (fs::temp_directory_path() / "nebrix-assets-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary asset folder");
    }
    return fs::path(pattern);
}

struct NamedSize {
    std::string_view key;
    TestImageSize size;
};

// Sizes near the real ones; any other image, such as a new kind of falling object, is 128 by 128.
constexpr NamedSize kSizes[] = {
    {"gameTitle", {400, 120}},   {"startGame", {300, 64}}, {"gameOptions", {300, 64}},
    {"exit", {300, 64}},         {"keltLogo", {200, 80}},  {"spaceship2", {64, 64}},
    {"bullet4", {8, 16}},        {"asteroid1", {96, 96}},  {"meteoroid1", {96, 96}},
    {"windowsCircle", {64, 64}}, {"missle1", {64, 128}},   {"Bullet5", {12, 12}},
    {"particle1", {16, 16}},     {"particle2", {16, 16}},  {"bkgrndL1", {256, 256}},
};

// Linear search; a key absent from kSizes gets 128 by 128.
TestImageSize SizeOf(std::string_view key) {
    for (const NamedSize& named : kSizes) {
        if (named.key == key) return named.size;
    }
    return {128, 128};
}

// The file below the asset folder that an "asset::" path names.
std::string FileOf(std::string_view assetPath) {
    // Cuts the scheme off by its length: "asset::grafx/gui/startGame.png" becomes
    // "grafx/gui/startGame.png".
    return std::string(assetPath.substr(std::string_view("asset::").size()));
}

bool IsJpeg(const std::string& path) {
    // The match is exact, so only the lowercase ".jpg" and ".jpeg" count as JPEG.
    const std::string ext = fs::path(path).extension().string();
    return ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

const std::vector<FakeImageFile>& FakeAssetFolder::Images() {
    // A function-local static, filled once on first call in table order; the returned reference
    // stays valid for the whole process.
    static const std::vector<FakeImageFile> images = [] {
        std::vector<FakeImageFile> files;
        for (const ImageRow& row : ImageTable) {
            files.push_back({row.key, FileOf(row.path), SizeOf(row.key)});
        }
        return files;
    }();
    return images;
}

const std::vector<FakeSoundFile>& FakeAssetFolder::Sounds() {
    static const std::vector<FakeSoundFile> sounds = [] {
        std::vector<FakeSoundFile> files;
        for (const SoundRow& row : SoundTable) {
            files.push_back({row.name, FileOf(row.path)});
        }
        return files;
    }();
    return sounds;
}

// Returns a reference into the static list, so it outlives any FakeAssetFolder.
const std::string& FakeAssetFolder::ImageFile(const std::string& key) {
    for (const FakeImageFile& image : Images()) {
        if (image.key == key) return image.file;
    }
    throw std::out_of_range("no image key " + key);
}

const std::string& FakeAssetFolder::SoundFile(const std::string& name) {
    for (const FakeSoundFile& sound : Sounds()) {
        if (sound.name == name) return sound.file;
    }
    throw std::out_of_range("no sound name " + name);
}

TestImageSize DefaultTestImageSize(const std::string& key) {
    for (const FakeImageFile& image : FakeAssetFolder::Images()) {
        if (image.key == key) return image.size;
    }
    throw std::out_of_range("no image key " + key);
}

FakeAssetFolder::FakeAssetFolder() {
    // The real font, so that text still draws with the schemes pointed here.
    const fs::path realFont = fs::path(core::AssetRoot()) / "fonts" / "DejaVuSans.ttf";
    folder_ = MakeTempFolder().string();
    // The trailing separator makes root_ usable as a prefix, as Root() promises.
    root_ = (fs::path(folder_) / "assets").string() + "/";
    fs::create_directories(fs::path(root_) / "fonts");
    // If neither the asset font nor the fallback exists, no font is copied and the folder is still
    // built.
    const fs::path fontSource = fs::exists(realFont) ? realFont : fs::path(kSystemFont);
    if (fs::exists(fontSource)) {
        fs::copy_file(fontSource, fs::path(root_) / "fonts" / "DejaVuSans.ttf");
    }
    for (const FakeImageFile& image : Images()) {
        WriteImage(image.file, image.size.width, image.size.height);
    }
    for (const FakeSoundFile& sound : Sounds()) {
        WriteWav(sound.file, kDefaultSoundSeconds);
    }
    // The root is switched only after all files exist, so the schemes never name a half-written
    // folder.
    core::SetAssetRootForTesting(root_);
}

FakeAssetFolder::~FakeAssetFolder() {
    // The root goes back before the folder is deleted; the error_code overload keeps a failed
    // removal from throwing out of the destructor.
    core::SetAssetRootForTesting("");
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string FakeAssetFolder::Root() const {
    return root_;
}

void FakeAssetFolder::WriteImage(const std::string& relativePath, int width, int height,
                                 std::uint32_t rgba) {
    const bool jpeg = IsJpeg(relativePath);
    // JPEG is written without alpha, so three channels; PNG keeps four.
    const int channels = jpeg ? 3 : 4;
    const std::vector<std::uint8_t> pixels = SolidPixels(width, height, channels, rgba);
    WriteBytes(relativePath, jpeg ? EncodeJpeg(width, height, channels, pixels)
                                  : EncodePng(width, height, channels, pixels));
}

void FakeAssetFolder::WriteWav(const std::string& relativePath, double seconds) {
    WriteBytes(relativePath, test_wav::ToneWavBytes({.seconds = seconds, .amplitude = 0.25}));
}

void FakeAssetFolder::WriteBytes(const std::string& relativePath, const std::string& bytes) {
    const fs::path path = fs::path(root_) / relativePath;
    // Makes any missing parent folders, so callers can write to new subfolders.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checks the stream after the write, so a short or failed write throws with the path.
    if (!out) {
        throw std::runtime_error("cannot write test file " + path.string());
    }
}

void FakeAssetFolder::Remove(const std::string& relativePath) {
    // A missing file is not an error here; other filesystem failures throw
    // std::filesystem::filesystem_error.
    fs::remove(fs::path(root_) / relativePath);
}
