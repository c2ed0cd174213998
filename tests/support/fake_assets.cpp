#include "support/fake_assets.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/asset_path.h"
#include "support/image_encoding.h"

namespace fs = std::filesystem;

namespace {

const char* const kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "nebrix-assets-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary asset folder");
    }
    return fs::path(pattern);
}

bool IsJpeg(const std::string& path) {
    const std::string ext = fs::path(path).extension().string();
    return ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

const std::vector<FakeImageFile>& FakeAssetFolder::Images() {
    static const std::vector<FakeImageFile> images = {
        {"gameTitle", "grafx/gui/Tavrin_Nebrix50.png", kGameTitleSize},
        {"startGame", "grafx/gui/startGame.png", kStartGameSize},
        {"gameOptions", "grafx/gui/options30.png", kGameOptionsSize},
        {"exit", "grafx/gui/exitGame.png", kExitSize},
        {"keltLogo", "grafx/gui/Quillmark30p44bx.png", kKeltLogoSize},
        {"spaceship2", "grafx/spacecraft/Ship2Grey.png", kSpaceshipSize},
        {"bullet4", "grafx/bullets/bullet4.png", kBullet4Size},
        {"asteroid1", "grafx/asteroids/asteroid001.png", kAsteroidSize},
        {"meteoroid1", "grafx/asteroids/meteoroid1.png", kMeteoroidSize},
        {"vesta", "grafx/asteroids/vesta.png", kVestaSize},
        {"hVirus", "grafx/asteroids/asteroid.png", kHVirusSize},
        {"opensuseLg", "grafx/asteroids/asteroid000.png", kOpensuseSize},
        {"redHat", "grafx/asteroids/asteroid006.png", kRedHatSize},
        {"sccm", "grafx/asteroids/asteroid014.png", kSccmSize},
        {"windowsCircle", "grafx/asteroids/asteroid018.png", kWindowsCircleSize},
        {"missle1", "grafx/asteroids/asteroid020.png", kMissleSize},
        {"Ship3GreyFighter1", "grafx/spacecraft/Ship3GreyFighter1.png", kFighterSize},
        {"Bullet5", "grafx/bullets/Bullet5.png", kBullet5Size},
        {"particle1", "grafx/particles/particle1.png", kParticle1Size},
        {"particle2", "grafx/particles/particle2.png", kParticle2Size},
        {"bactVirusGrn", "grafx/asteroids/asteroida004.png", kBactVirusSize},
        {"bkgrndL1", "grafx/backgrounds/bkgrnd1.jpg", kBackgroundSize},
    };
    return images;
}

const std::vector<FakeSoundFile>& FakeAssetFolder::Sounds() {
    static const std::vector<FakeSoundFile> sounds = {
        {"ship3", "sounds/beep5.wav"},
        {"ship3shoot", "sounds/zap.wav"},
        {"playerExplode", "sounds/playerExplode.wav"},
        {"menuClick", "sounds/beep2.wav"},
        {"ship3Exp", "sounds/teleport.wav"},
        {"asteroidExp", "sounds/boink1.wav"},
        {"windowsExp", "sounds/boink4.wav"},
    };
    return sounds;
}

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
    root_ = (fs::path(folder_) / "assets").string() + "/";
    fs::create_directories(fs::path(root_) / "fonts");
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
    core::SetAssetRootForTesting(root_);
}

FakeAssetFolder::~FakeAssetFolder() {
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
    const int channels = jpeg ? 3 : 4;
    const std::vector<std::uint8_t> pixels = SolidPixels(width, height, channels, rgba);
    WriteBytes(relativePath, jpeg ? EncodeJpeg(width, height, channels, pixels)
                                  : EncodePng(width, height, channels, pixels));
}

void FakeAssetFolder::WriteWav(const std::string& relativePath, double seconds) {
    constexpr std::uint32_t kRate = 22050;
    constexpr double kPi = 3.14159265358979323846;
    const fs::path path = fs::path(root_) / relativePath;
    fs::create_directories(path.parent_path());
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    WriteLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    WriteLittleEndian(out, 16, 4);         // format chunk size
    WriteLittleEndian(out, 1, 2);          // PCM
    WriteLittleEndian(out, 1, 2);          // mono
    WriteLittleEndian(out, kRate, 4);      // frames per second
    WriteLittleEndian(out, kRate * 2, 4);  // bytes per second
    WriteLittleEndian(out, 2, 2);          // bytes per frame
    WriteLittleEndian(out, 16, 2);         // bits per sample
    out.write("data", 4);
    WriteLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double sample = 8000.0 * std::sin(2.0 * kPi * 440.0 * i / kRate);
        WriteLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), 2);
    }
    if (!out) {
        throw std::runtime_error("cannot write test sound " + path.string());
    }
}

void FakeAssetFolder::WriteBytes(const std::string& relativePath, const std::string& bytes) {
    const fs::path path = fs::path(root_) / relativePath;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void FakeAssetFolder::Remove(const std::string& relativePath) {
    fs::remove(fs::path(root_) / relativePath);
}
