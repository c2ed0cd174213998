// One frame of many sprites, drawn by our canvas and by SDL2's own SDL_Renderer on its GL ES 2
// driver in the same run. Each sprite has its own position, rotation and scale and one of three
// 64 by 64 textures (drawn in three runs, one per texture), with premultiplied blending, at a
// base scale of 1 and of 0.25. Two costs per frame:
//   cpu:   building and submitting the frame, up to the flush (the GPU work is drained after
//          the clock stops);
//   frame: the whole frame, up to a pixel read back.
// SDL_Renderer runs twice: as SDL sets it up when an application names the driver (each copy
// drawn at once), and with its command batching switched on.
// Run with SDL_VIDEODRIVER=offscreen and --benchmark_repetitions; the ratios of the medians
// (canvas / SDL_Renderer) are printed at the end.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "mojo/mojo.h"

namespace {

// Times one frame of the same sprite set through the canvas and through two SDL_Renderers.
// MakeSprites builds the sprites from a fixed seed, and DiscPixels supplies identical texture
// pixels to both sides. TheScene builds one Scene on first use, shared by every benchmark: the
// canvas window with its GL context, and both renderers. CanvasFrame and RendererFrame report
// times they measure themselves; Cost decides whether the one-pixel read-back falls inside the
// timed span. RatioReporter keeps each median under "name/args", and after all runs PrintRatios
// divides the canvas medians by the renderer medians.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kTextureSize = 64;

struct Sprite {
    float x;
    float y;
    float rotation;  // radians, counter-clockwise
    float scale;     // the sprite's own factor, times the base scale
    // Index 0 to 2 into Scene::images and SdlRenderer::textures; MakeSprites assigns it in
    // contiguous runs.
    int texture;
};

// A soft disc in one of three colours, straight alpha.
std::vector<std::uint8_t> DiscPixels(int which) {
    // One RGB row per texture index; the colour is the same on every texel, and only alpha varies.
    static constexpr std::array<std::array<std::uint8_t, 3>, 3> kColours = {
        {{255, 120, 40}, {80, 200, 255}, {180, 255, 90}}};
    std::vector<std::uint8_t> rgba(kTextureSize * kTextureSize * 4);
    // For 64 texels the centre is 31.5, and distance is normalised so that 1 is the middle of an
    // edge. Alpha = clamp((1 - d) * 3) is opaque up to d = 2/3, about 21 texels out. It falls to 0
    // at d = 1, so the corners (d about 1.41) stay transparent.
    const float centre = (kTextureSize - 1) / 2.0f;
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / centre;
            const float alpha = std::clamp((1.0f - distance) * 3.0f, 0.0f, 1.0f);
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kTextureSize + x) * 4)];
            p[0] = kColours[static_cast<std::size_t>(which)][0];
            p[1] = kColours[static_cast<std::size_t>(which)][1];
            p[2] = kColours[static_cast<std::size_t>(which)][2];
            p[3] = static_cast<std::uint8_t>(alpha * 255.0f);
        }
    }
    return rgba;
}

std::vector<Sprite> MakeSprites(int count) {
    // A fixed seed gives every benchmark and both drawers identical sprites for a given count.
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Sprite> sprites(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Sprite& s = sprites[static_cast<std::size_t>(i)];
        s.x = unit(random) * kWidth;
        s.y = unit(random) * kHeight;
        s.rotation = unit(random) * 2.0f * std::numbers::pi_v<float>;
        // Per-sprite factor in [0.75, 1.25), multiplied later by the base scale.
        s.scale = 0.75f + unit(random) * 0.5f;
        // Integer division splits the sprites into three runs; for count 1000: i 0..333 get 0,
        // 334..666 get 1, and 667..999 get 2.
        s.texture = i * 3 / count;
    }
    return sprites;
}

// An SDL_Renderer on its GL ES 2 driver with a window of its own and the same three textures.
struct SdlRenderer {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::array<SDL_Texture*, 3> textures{};

    void Create(bool batching) {
        // The hints are read when the renderer is created, so each Create sets its own batching
        // value before SDL_CreateRenderer.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, batching ? "1" : "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        window = SDL_CreateWindow("renderer", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (renderer == nullptr) {
            std::fprintf(stderr, "SDL_Renderer: %s\n", SDL_GetError());
            std::exit(1);
        }
        // Colour and alpha both blend as src + dst * (1 - srcAlpha), which suits the premultiplied
        // pixels made below.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        for (int i = 0; i < 3; ++i) {
            auto pixels = DiscPixels(i);
            // Premultiplies the colour channels with rounding; for colour 120 and alpha 128:
            // (15360 + 127) / 255 = 60.
            for (std::size_t p = 0; p < pixels.size(); p += 4) {
                for (std::size_t c = 0; c < 3; ++c) {
                    pixels[p + c] =
                        static_cast<std::uint8_t>((pixels[p + c] * pixels[p + 3] + 127) / 255);
                }
            }
            SDL_Texture* texture =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  kTextureSize, kTextureSize);
            SDL_UpdateTexture(texture, nullptr, pixels.data(), kTextureSize * 4);
            SDL_SetTextureBlendMode(texture, premultiplied);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            textures[static_cast<std::size_t>(i)] = texture;
        }
    }
};

// Our application, window and textures, and the two SDL_Renderers.
struct Scene {
    std::unique_ptr<mojo::AppInstance> app;
    std::unique_ptr<mojo::Window> window;
    SDL_GLContext canvasContext = nullptr;
    std::array<std::unique_ptr<mojo::Image>, 3> images;

    std::array<SdlRenderer, 2> renderers;  // unbatched, batched

    // The window is made before canvasContext is read, and the renderers only after that, so the
    // captured context is the canvas window's own.
    Scene() {
        mojo::InitMojoModule();
        app = std::make_unique<mojo::AppInstance>();
        window = std::make_unique<mojo::Window>("canvas", kWidth, kHeight, mojo::WindowCentered);
        canvasContext = SDL_GL_GetCurrentContext();
        for (int i = 0; i < 3; ++i) {
            // The canvas gets the straight-alpha pixels unchanged; only the SDL path premultiplies
            // them on the CPU.
            const auto pixels = DiscPixels(i);
            images[static_cast<std::size_t>(i)] =
                mojo::Image::FromPixels(kTextureSize, kTextureSize, pixels.data());
            images[static_cast<std::size_t>(i)]->SetHandle({0.5f, 0.5f});
        }
        renderers[0].Create(false);
        renderers[1].Create(true);
    }

    // Rebinds the canvas context, which creating or using the SDL_Renderers may have replaced.
    // CanvasFrame calls this once, before its loop.
    mojo::Canvas& MakeCanvasCurrent() {
        SDL_GL_MakeCurrent(window->GetSdlWindow(), canvasContext);
        return window->GetCanvas();
    }
};

// A function-local static, so the Scene is built on the first benchmark run, after main has
// initialised the library and registered the benchmarks.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

using Clock = std::chrono::steady_clock;

// Elapsed seconds as a double, the form SetIterationTime takes.
double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void DrawWithCanvas(Scene& scene, mojo::Canvas& canvas, const std::vector<Sprite>& sprites,
                    float baseScale) {
    canvas.BeginFrame(scene.app->GetDefaultFont());
    canvas.ClearToColor(core::Color::Black());
    canvas.SetBlendMode(mojo::BlendMode::Premultiplied);
    for (const Sprite& s : sprites) {
        const float scale = s.scale * baseScale;
        canvas.DrawImageTransformed(scene.images[static_cast<std::size_t>(s.texture)].get(), s.x,
                                    s.y, s.rotation, scale, scale);
    }
    // The cpu cost stops its clock after this call, so work queued on the GPU is not counted.
    canvas.Flush();
}

void DrawWithRenderer(SdlRenderer& sdl, const std::vector<Sprite>& sprites, float baseScale) {
    // About 57.2958 degrees per radian.
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
    for (const Sprite& s : sprites) {
        // The side in pixels; for scale 1.0 and base 0.25 it is 16, so the target is (x - 8, y -
        // 8, 16, 16), centred on the sprite's position.
        const float size = kTextureSize * s.scale * baseScale;
        const SDL_FRect target{s.x - size / 2.0f, s.y - size / 2.0f, size, size};
        // SDL turns clockwise in degrees.
        SDL_RenderCopyExF(sdl.renderer, sdl.textures[static_cast<std::size_t>(s.texture)], nullptr,
                          &target, -s.rotation * kDegrees, nullptr, SDL_FLIP_NONE);
    }
    // Submits whatever batching has queued; the counterpart of canvas.Flush for the cpu cost.
    SDL_RenderFlush(sdl.renderer);
}

// Reading a pixel waits for the frame's drawing to finish; handing the result to DoNotOptimize
// keeps the read from being dropped.
void ReadOnePixel(SdlRenderer& sdl) {
    std::uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl.renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

enum class Cost { Cpu, Frame };

// Arguments: range(0) is the sprite count, range(1) the base scale in percent (25 gives 0.25). In
// the cpu cost the read-back still runs, outside the timed span, so the next iteration does not
// start with this frame's GPU work queued.
void CanvasFrame(benchmark::State& state, Cost cost) {
    Scene& scene = TheScene();
    const auto sprites = MakeSprites(static_cast<int>(state.range(0)));
    const float baseScale = static_cast<float>(state.range(1)) / 100.0f;
    mojo::Canvas& canvas = scene.MakeCanvasCurrent();
    for (auto _ : state) {
        const auto start = Clock::now();
        DrawWithCanvas(scene, canvas, sprites, baseScale);
        if (cost == Cost::Cpu) {
            state.SetIterationTime(Seconds(start, Clock::now()));
            benchmark::DoNotOptimize(canvas.ReadPixels(0, 0, 1, 1));
        } else {
            benchmark::DoNotOptimize(canvas.ReadPixels(0, 0, 1, 1));
            state.SetIterationTime(Seconds(start, Clock::now()));
        }
    }
    state.counters["draw_calls"] = canvas.DrawCallCount();
}

// Index 1 is the batched renderer, as built in Scene's constructor.
void RendererFrame(benchmark::State& state, Cost cost, bool batching) {
    SdlRenderer& sdl = TheScene().renderers[batching ? 1 : 0];
    const auto sprites = MakeSprites(static_cast<int>(state.range(0)));
    const float baseScale = static_cast<float>(state.range(1)) / 100.0f;
    for (auto _ : state) {
        const auto start = Clock::now();
        DrawWithRenderer(sdl, sprites, baseScale);
        if (cost == Cost::Cpu) {
            state.SetIterationTime(Seconds(start, Clock::now()));
            ReadOnePixel(sdl);
        } else {
            ReadOnePixel(sdl);
            state.SetIterationTime(Seconds(start, Clock::now()));
        }
    }
}

// Medians (or the single run without repetitions) by benchmark name, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Forwards to the console output, then keeps one time per "function/args" key, such as
    // "canvas_cpu/1000/100". With repetitions, the iteration runs have repetitions above 1 and are
    // skipped, leaving the median aggregate. Adjusted real time is in the benchmark's unit,
    // milliseconds here; with manual time it holds the SetIterationTime values.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single) {
                medians_[run.run_name.function_name + "/" + run.run_name.args] =
                    run.GetAdjustedRealTime();
            }
        }
    }

    void PrintRatios() const {
        std::printf("\nmedian time per frame, canvas / SDL_Renderer (unbatched, batched):\n");
        for (const char* cost : {"cpu", "frame"}) {
            // These strings must match the argument pairs that ArgsProduct produces in Register.
            for (const char* args : {"1000/100", "1000/25", "10000/100", "10000/25"}) {
                const double ours = Median(std::string("canvas_") + cost + "/" + args);
                const double plain = Median(std::string("renderer_") + cost + "/" + args);
                const double batched = Median(std::string("renderer_batched_") + cost + "/" + args);
                // A missing entry reads as 0, so a row is skipped when a filter left out any of
                // its three benchmarks.
                if (ours <= 0.0 || plain <= 0.0 || batched <= 0.0) {
                    continue;
                }
                std::printf(
                    "  %-5s sprites/scale%% %-9s canvas %8.3f ms  renderer %8.3f ms  "
                    "batched %8.3f ms  ratios %.2f %.2f\n",
                    cost, args, ours, plain, batched, ours / plain, ours / batched);
            }
        }
    }

private:
    double Median(const std::string& name) const {
        const auto found = medians_.find(name);
        return found == medians_.end() ? 0.0 : found->second;
    }

    std::map<std::string, double> medians_;
};

// Extra is deduced from both the function pointer and the trailing arguments, so RendererFrame
// needs a bool argument. ArgsProduct gives four runs per name: 1000 and 10000 sprites, each at
// scale 100 and 25. UseManualTime reports the SetIterationTime values instead of wall time.
template <typename... Extra>
void Register(const char* name, void (*run)(benchmark::State&, Cost, Extra...), Cost cost,
              Extra... extra) {
    benchmark::RegisterBenchmark(name, run, cost, extra...)
        ->ArgsProduct({{1000, 10000}, {100, 25}})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

// Benchmarks are registered after Initialize has taken its flags. PrintRatios runs after
// RunSpecifiedBenchmarks, once the reporter has seen every run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Register("canvas_cpu", CanvasFrame, Cost::Cpu);
    Register("renderer_cpu", RendererFrame, Cost::Cpu, false);
    Register("renderer_batched_cpu", RendererFrame, Cost::Cpu, true);
    Register("canvas_frame", CanvasFrame, Cost::Frame);
    Register("renderer_frame", RendererFrame, Cost::Frame, false);
    Register("renderer_batched_frame", RendererFrame, Cost::Frame, true);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
