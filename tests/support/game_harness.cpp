/*
 * Turns the layer's keys and the harness's mouse actions into real SDL events and puts them on
 * SDL's queue. From there the next frame, or DeliverQueuedInput, hands them to DispatchInputEvent.
 * CapturedFrame keeps one frame's canvas pixels at four bytes each. Pixel indexes that copy with
 * bounds checks, and TextPixelsIn counts the grey pixels that only text can produce.
 */
#include "support/game_harness.h"

#include <SDL.h>

#include "mojo/app/input_events.h"

namespace {

struct SdlKey {
    SDL_Keycode keycode;
    SDL_Scancode scancode;
};

// The switch covers only these keys; any other value falls through to the throw.
SdlKey SdlKeyOf(mojo::Key key) {
    switch (key) {
        case mojo::Key::Escape:
            return {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE};
        case mojo::Key::Space:
            return {SDLK_SPACE, SDL_SCANCODE_SPACE};
        case mojo::Key::S:
            return {SDLK_s, SDL_SCANCODE_S};
        case mojo::Key::F11:
            return {SDLK_F11, SDL_SCANCODE_F11};
        case mojo::Key::F12:
            return {SDLK_F12, SDL_SCANCODE_F12};
        case mojo::Key::Right:
            return {SDLK_RIGHT, SDL_SCANCODE_RIGHT};
        case mojo::Key::Left:
            return {SDLK_LEFT, SDL_SCANCODE_LEFT};
        case mojo::Key::Down:
            return {SDLK_DOWN, SDL_SCANCODE_DOWN};
        case mojo::Key::Up:
            return {SDLK_UP, SDL_SCANCODE_UP};
        case mojo::Key::LeftCtrl:
            return {SDLK_LCTRL, SDL_SCANCODE_LCTRL};
        case mojo::Key::RightCtrl:
            return {SDLK_RCTRL, SDL_SCANCODE_RCTRL};
    }
    throw std::invalid_argument("no SDL key for this key value");
}

void Push(SDL_Event& event) {
    // Each event is stamped with the current tick; SDL_PushEvent returns 1 only when the event was
    // queued, so a filtered or failed push throws.
    event.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&event) != 1) {
        throw std::runtime_error(std::string("SDL_PushEvent failed: ") + SDL_GetError());
    }
}

}  // namespace

Rgba ToRgba(std::uint32_t colour) {
    // Reads 0xRRGGBBAA high byte first: kStartGame, 0x00FF00FF, gives r 0, g 255, b 0, a 255.
    return {static_cast<std::uint8_t>(colour >> 24), static_cast<std::uint8_t>(colour >> 16),
            static_cast<std::uint8_t>(colour >> 8), static_cast<std::uint8_t>(colour)};
}

std::uint32_t HarnessColourOf(const std::string& key) {
    if (key == "gameTitle") return harness_colour::kGameTitle;
    if (key == "startGame") return harness_colour::kStartGame;
    if (key == "exit") return harness_colour::kExit;
    if (key == "keltLogo") return harness_colour::kKeltLogo;
    if (key == "spaceship2") return harness_colour::kShip;
    return harness_colour::kOther;
}

void PushKeyEvent(mojo::Key key, bool down, std::uint32_t windowId) {
    const SdlKey sdlKey = SdlKeyOf(key);
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = windowId;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = sdlKey.scancode;
    event.key.keysym.sym = sdlKey.keycode;
    Push(event);
}

void PushMouseMotion(int x, int y, std::uint32_t windowId) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

void PushLeftClick(int x, int y, std::uint32_t windowId) {
    // The motion comes first so the pointer is already at the spot when the button goes down and
    // up there.
    PushMouseMotion(x, y, windowId);
    for (const bool down : {true, false}) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = windowId;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
}

void DeliverQueuedInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        mojo::DispatchInputEvent(event);
    }
}

std::uint32_t WindowIdOf(const mojo::Window& window) {
    return SDL_GetWindowID(window.GetSdlWindow());
}

void CapturedFrame::Read(mojo::Canvas& canvas) {
    // The size is stored alongside the pixels so that Pixel can check bounds against the frame
    // that was actually read.
    width_ = canvas.GetWidth();
    height_ = canvas.GetHeight();
    pixels_ = canvas.ReadPixels(0, 0, width_, height_);
}

void CapturedFrame::Clear() {
    pixels_.clear();
    width_ = 0;
    height_ = 0;
}

Rgba CapturedFrame::Pixel(int x, int y) const {
    // After Clear the buffer is empty, so reading a frame that was not captured throws rather than
    // returning stale pixels.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) {
        throw std::out_of_range("pixel outside the captured frame");
    }
    // Row-major, four bytes a pixel: in a 320 wide frame, (10, 2) starts at (2 * 320 + 10) * 4 =
    // 2600.
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

int CapturedFrame::TextPixelsIn(int x, int y, int width, int height) const {
    int count = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            const Rgba pixel = Pixel(column, row);
            // Equal channels above 128 are light grey or white: (200, 200, 200) counts, (255, 128,
            // 0) does not; a rectangle reaching outside the frame throws from Pixel.
            if (pixel.r > 128 && pixel.r == pixel.g && pixel.g == pixel.b) {
                ++count;
            }
        }
    }
    return count;
}
