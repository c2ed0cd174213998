/*
 * Owns an app and a window made after it, whose canvas starts with a frame already begun; the
 * accessors return references to them.
 */
#include "support/headless_app.h"

HeadlessApp::HeadlessApp(int width, int height)
    : app_(std::make_unique<mojo::AppInstance>()),
      window_(std::make_unique<mojo::Window>("test", width, height, mojo::WindowCentered)) {
    window_->GetCanvas().BeginFrame(app_->GetDefaultFont());
}

// The window goes first, before the app it was made under.
HeadlessApp::~HeadlessApp() {
    window_.reset();
    app_.reset();
}

mojo::AppInstance& HeadlessApp::App() {
    return *app_;
}

mojo::Window& HeadlessApp::Window() {
    return *window_;
}

mojo::Canvas& HeadlessApp::Canvas() {
    return window_->GetCanvas();
}
