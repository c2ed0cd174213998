#pragma once

#include <memory>

#include "mojo/app/app_instance.h"
#include "mojo/app/window.h"
#include "mojo/graphics/canvas.h"

// An AppInstance and a plain window of the given size with its GL context current, on
// whatever SDL video driver the environment names (tests use offscreen). The canvas has begun
// a frame with the default font, so a test can draw and read pixels back at once.
class HeadlessApp {
public:
    explicit HeadlessApp(int width = 800, int height = 600);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    mojo::AppInstance& App();
    mojo::Window& Window();
    mojo::Canvas& Canvas();

private:
    std::unique_ptr<mojo::AppInstance> app_;
    std::unique_ptr<mojo::Window> window_;
};
