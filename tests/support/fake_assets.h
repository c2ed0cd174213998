#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A temporary asset folder holding every image and sound the game loads, as small generated
// files, with the "asset::" and "font::" schemes pointed at it while it lives. Make it before
// the HeadlessApp, so the application finds its font here (the real font is copied in).

struct TestImageSize {
    int width;
    int height;
    friend bool operator==(const TestImageSize&, const TestImageSize&) = default;
};

// One generated image: the image table's key, its file below the asset folder, its size.
struct FakeImageFile {
    std::string key;
    std::string file;  // e.g. "grafx/gui/startGame.png"
    TestImageSize size;
};

// One generated sound: the sound table's name and its file below the asset folder.
struct FakeSoundFile {
    std::string name;
    std::string file;  // e.g. "sounds/beep2.wav"
};

class FakeAssetFolder {
public:
    // Length of every generated sound; long enough to be still playing while a test looks.
    static constexpr double kDefaultSoundSeconds = 2.0;

    // Writes every file of both tables at the default sizes.
    FakeAssetFolder();
    // Removes the folder and points the schemes back at the real assets.
    ~FakeAssetFolder();
    FakeAssetFolder(const FakeAssetFolder&) = delete;
    FakeAssetFolder& operator=(const FakeAssetFolder&) = delete;

    // Paths are relative to the asset folder ("grafx/gui/startGame.png"); missing folders are
    // made. Images are opaque, filled with `rgba` (0xRRGGBBAA); a ".jpg" path is written as JPEG,
    // anything else as PNG.
    void WriteImage(const std::string& relativePath, int width, int height,
                    std::uint32_t rgba = 0xFFFFFFFFu);
    // A 16-bit mono PCM WAV of a tone.
    void WriteWav(const std::string& relativePath, double seconds);
    void WriteBytes(const std::string& relativePath, const std::string& bytes);
    void Remove(const std::string& relativePath);

    // The folder that "asset::" names now, ending in a separator.
    std::string Root() const;

    // The generated files: one for each row of the game's tables, in their order.
    static const std::vector<FakeImageFile>& Images();
    static const std::vector<FakeSoundFile>& Sounds();
    // The file of an image key or sound name; throws std::out_of_range for an unknown one.
    static const std::string& ImageFile(const std::string& key);
    static const std::string& SoundFile(const std::string& name);

private:
    std::string folder_;  // the temporary folder, removed whole
    std::string root_;    // folder_/assets/
};

// The default size of an image key; throws std::out_of_range for an unknown key.
TestImageSize DefaultTestImageSize(const std::string& key);
