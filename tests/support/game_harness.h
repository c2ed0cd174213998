#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_globals.h"
#include "app/nebrix.h"
#include "assets/image_mgr.h"
#include "core/clock.h"
#include "core/program_exit.h"
#include "core/random.h"
#include "core/url.h"
#include "mojo/app/app_instance.h"
#include "mojo/graphics/canvas.h"
#include "mojo/input/key.h"
#include "mojo/input/keyboard.h"
#include "mojo/input/mouse.h"
#include "mojo/mojo.h"
#include "support/fake_assets.h"
#include "world/entity_mgr.h"

// The whole game in process on the offscreen driver: generated assets, a manual clock at 0, a
// fixed seed, the real AppInstance and game window, input as real SDL events that the layer
// handles in the next frame. Ending the program throws ProgramEnded instead of exiting, and web
// addresses are recorded instead of opened.
//
// The parts that touch the game are inline here: the support library is linked before the game
// library, so its own objects may only use the platform layer.

struct ProgramEnded {
    int status;
};

struct Rgba {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Opaque colours (0xRRGGBBAA) that tell the pictures apart in a frame: a distinct one for each
// menu image and the ship, one for every other image. None is grey, so grey and white pixels
// can only be text.
namespace harness_colour {
constexpr std::uint32_t kGameTitle = 0xFF0000FFu;
constexpr std::uint32_t kStartGame = 0x00FF00FFu;
constexpr std::uint32_t kExit = 0x0000FFFFu;
constexpr std::uint32_t kKeltLogo = 0xFF00FFFFu;
constexpr std::uint32_t kShip = 0x00FFFFFFu;
constexpr std::uint32_t kOther = 0xFF8000FFu;
constexpr std::uint32_t kBlack = 0x000000FFu;
}  // namespace harness_colour

Rgba ToRgba(std::uint32_t colour);

// The colour the harness gives an image key.
std::uint32_t HarnessColourOf(const std::string& key);

// Input queued as SDL events, the way the desktop delivers it, for the window with that id (0
// for none yet).
void PushKeyEvent(mojo::Key key, bool down, std::uint32_t windowId);
void PushMouseMotion(int x, int y, std::uint32_t windowId);
void PushLeftClick(int x, int y, std::uint32_t windowId);
// Hands the queued events to the layer's input handling without running a frame.
void DeliverQueuedInput();
std::uint32_t WindowIdOf(const mojo::Window& window);

// The pixels of one frame, read from the canvas before it is presented.
class CapturedFrame {
public:
    void Read(mojo::Canvas& canvas);
    void Clear();
    int Width() const { return width_; }
    int Height() const { return height_; }
    // In window coordinates; throws outside the frame.
    Rgba Pixel(int x, int y) const;
    // How many pixels of the rectangle are text: grey or white, brighter than mid-grey.
    int TextPixelsIn(int x, int y, int width, int height) const;

private:
    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
};

class GameHarness {
public:
    static constexpr std::uint64_t kSeed = 20240611u;
    static constexpr int kFrameMilliseconds = 17;

    // `prepare` may rewrite or remove asset files before the application starts.
    using PrepareAssets = std::function<void(FakeAssetFolder&)>;

    explicit GameHarness(const PrepareAssets& prepare = {}) {
        for (const FakeImageFile& image : FakeAssetFolder::Images()) {
            assets_.WriteImage(image.file, image.size.width, image.size.height,
                               HarnessColourOf(image.key));
        }
        if (prepare) {
            prepare(assets_);
        }
        core::UseManualClock(0);
        core::SetExitHandlerForTesting([](int status) { throw ProgramEnded{status}; });
        core::SetUrlOpenerForTesting([this](const std::string& url) {
            openedUrls_.push_back(url);
            return true;
        });
        mojo::SystemKeyboard().Reset();
        mojo::SystemMouse().Reset();
        mojo::InitMojoModule();
        InitGameGlobals();
        app_ = std::make_unique<mojo::AppInstance>();
        // As the program's entry does between the application and the window.
        DecodeImageTableAhead();
        mojo::OpenAudioDeviceInBackground();
        game_ = std::make_unique<GameWindow>(frame_);  // a new window is drawn unasked
        // Replaces the seed the window took from the clock.
        core::SeedRandom(kSeed);
    }

    ~GameHarness() {
        ResetGameGlobals();  // entities and images go while the GL context still exists
        game_.reset();
        app_.reset();
        core::SetUrlOpenerForTesting({});
        core::SetExitHandlerForTesting({});
        core::UseSteadyClock();
        mojo::SystemKeyboard().Reset();
        mojo::SystemMouse().Reset();
    }

    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    Nebrix& Game() { return *game_; }
    int State() const { return game_->gameState; }

    // One pass of the layer's loop after the manual clock moved on by `ms`; whether it rendered.
    bool Frame(int ms = kFrameMilliseconds) { return Run(ms, false); }
    // The same, and the frame's pixels are kept for Pixel.
    bool CapturedFrame(int ms = kFrameMilliseconds) { return Run(ms, true); }
    // Frames until the condition holds after one; the number of frames run, or -1 when it never
    // held within maxFrames.
    int FramesUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Frame();
            if (condition()) {
                return frame;
            }
        }
        return -1;
    }

    // From the last captured frame.
    Rgba Pixel(int x, int y) const { return frame_.Pixel(x, y); }
    int TextPixelsIn(int x, int y, int width, int height) const {
        return frame_.TextPixelsIn(x, y, width, height);
    }
    int CapturedWidth() const { return frame_.Width(); }

    // Input for the next frame.
    void KeyDown(mojo::Key key) { PushKeyEvent(key, true, WindowIdOf(*game_)); }
    void KeyUp(mojo::Key key) { PushKeyEvent(key, false, WindowIdOf(*game_)); }
    void Tap(mojo::Key key) {  // down and up: one pending press
        KeyDown(key);
        KeyUp(key);
    }
    void MoveMouse(int x, int y) { PushMouseMotion(x, y, WindowIdOf(*game_)); }
    void Click(int x, int y) { PushLeftClick(x, y, WindowIdOf(*game_)); }

    // Runs the first frame if the menu is not up yet, clicks "startGame" and runs frames until
    // the first play step's (three of them).
    void StartGame() {
        if (State() != StateMenu) {
            Frame();
        }
        Click(game_->GetWidth() / 2, 200);
        if (FramesUntil([this] { return State() == StatePlaying; }, 10) < 0) {
            throw std::runtime_error("the game did not start");
        }
    }

    // A new entity of the image key in the ship pool, standing still.
    static std::shared_ptr<Entity> PlaceObject(const std::string& key, float x, float y) {
        return ShipMgr->Create(x, y, ImageMgr->GetImageByName(key), key);
    }
    // An object of the key on the player's ship: the next play step loses the ship.
    static std::shared_ptr<Entity> PlaceObjectOnShip(const std::string& key) {
        return PlaceObject(key, ShipMgr->player->x, ShipMgr->player->y);
    }

    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    // The game window, reading the frame back before it is presented: after the swap the back
    // buffer's content is undefined.
    class GameWindow : public Nebrix {
    public:
        explicit GameWindow(::CapturedFrame& frame) : frame_(frame) {}
        void OnRender(mojo::Canvas& canvas) override {
            Nebrix::OnRender(canvas);
            if (capture) {
                frame_.Read(canvas);
            }
        }
        bool capture = false;

    private:
        ::CapturedFrame& frame_;
    };

    bool Run(int ms, bool capture) {
        core::AdvanceManualClock(ms);
        frame_.Clear();
        game_->capture = capture;
        return app_->Step();
    }

    FakeAssetFolder assets_;
    std::unique_ptr<mojo::AppInstance> app_;
    std::unique_ptr<GameWindow> game_;
    ::CapturedFrame frame_;
    std::vector<std::string> openedUrls_;
};
