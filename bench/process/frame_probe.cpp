// Starts a program and times its first frame on the X screen, from outside the program:
//   frame_probe <title> <timeout_s> <program> [args...]
// The clock starts just before fork+exec. The probe then grabs the window titled <title> as
// fast as it can (MIT-SHM when the server has it) until one pixel is not black. It prints
//   pid=<pid> wid=<window> start_ns=<t> first_frame_s=<s> polls=<n> poll_mean_ms=<ms>
//   poll_max_ms=<ms>
// (start_ns on CLOCK_MONOTONIC, to set against times the program records itself)
// and exits, leaving the program running for the caller to measure and end. The poll
// period after the window is viewable is the resolution of first_frame_s.
// Exit status 1 on a time-out (the program is killed) or when the display is not there.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "../../tests/support/x11_find_window.h"

namespace {

double Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The program may destroy or unmap its window between two calls: such errors only mean
// "look again".
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

using x11_find_window::FindByTitle;

bool AnyLit(const XImage* image) {
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if ((XGetPixel(const_cast<XImage*>(image), x, y) & 0xFFFFFFul) != 0) {
                return true;
            }
        }
    }
    return false;
}

// Grabs whole windows, reusing one shared-memory image while the size stays the same.
class Grabber {
public:
    explicit Grabber(Display* display) : display_(display) {
        useShm_ = XShmQueryExtension(display) == True;
    }
    ~Grabber() { Release(); }
    Grabber(const Grabber&) = delete;
    Grabber& operator=(const Grabber&) = delete;

    // -1: could not grab; 0: all black; 1: something drawn.
    int Lit(Window window, const XWindowAttributes& attributes) {
        if (!useShm_) {
            XImage* image =
                XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                          static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
            if (image == nullptr) {
                return -1;
            }
            const bool lit = AnyLit(image);
            XDestroyImage(image);
            return lit ? 1 : 0;
        }
        if (image_ == nullptr || image_->width != attributes.width ||
            image_->height != attributes.height) {
            Release();
            Create(attributes);
        }
        if (image_ == nullptr || XShmGetImage(display_, window, image_, 0, 0, AllPlanes) == 0) {
            return -1;
        }
        return LitFast() ? 1 : 0;
    }

private:
    void Create(const XWindowAttributes& attributes) {
        image_ =
            XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth),
                            ZPixmap, nullptr, &segment_, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height));
        if (image_ == nullptr) {
            return;
        }
        const size_t bytes =
            static_cast<size_t>(image_->bytes_per_line) * static_cast<size_t>(image_->height);
        segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        XShmAttach(display_, &segment_);
        XSync(display_, False);
        // Marked for removal now, so it goes away with the probe whatever happens.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
    }

    void Release() {
        if (image_ == nullptr) {
            return;
        }
        XShmDetach(display_, &segment_);
        XDestroyImage(image_);
        shmdt(segment_.shmaddr);
        image_ = nullptr;
    }

    // 24-bit colour in 32-bit pixels: any non-zero colour byte is a lit pixel.
    bool LitFast() const {
        if (image_->bits_per_pixel != 32) {
            return AnyLit(image_);
        }
        const unsigned long mask = image_->red_mask | image_->green_mask | image_->blue_mask;
        for (int y = 0; y < image_->height; ++y) {
            const auto* row = reinterpret_cast<const unsigned*>(
                image_->data + static_cast<ptrdiff_t>(y) * image_->bytes_per_line);
            for (int x = 0; x < image_->width; ++x) {
                if ((row[x] & mask) != 0) {
                    return true;
                }
            }
        }
        return false;
    }

    Display* display_;
    bool useShm_ = false;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
};

// Launches the program and polls until its window shows something; 0 when it did.
int Probe(Display* display, const char* title, double timeout, char** program) {
    Grabber grabber(display);
    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's output goes to stderr, so a caller reading our stdout through a pipe
        // is not held up by the program keeping that pipe open.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(program[0], program);
        std::perror("frame_probe: exec");
        _exit(127);
    }

    Window window = 0;
    long polls = 0;
    double firstPoll = 0.0;
    double lastPoll = 0.0;
    double maxGap = 0.0;
    for (;;) {
        if (Now() - start > timeout || waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "frame_probe: no lit frame of \"%s\" within %.1f s\n", title,
                         timeout);
            kill(pid, SIGKILL);
            return 1;
        }
        if (window == 0) {
            window = FindByTitle(display, DefaultRootWindow(display), title);
            if (window == 0) {
                usleep(200);
                continue;
            }
        }
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) == 0) {
            window = 0;  // Destroyed: the program may make another.
            continue;
        }
        if (attributes.map_state != IsViewable) {
            usleep(200);
            continue;
        }
        const int lit = grabber.Lit(window, attributes);
        const double after = Now();
        if (polls == 0) {
            firstPoll = after;
        } else if (after - lastPoll > maxGap) {
            maxGap = after - lastPoll;
        }
        lastPoll = after;
        ++polls;
        if (lit == 1) {
            const double meanGap =
                polls > 1 ? (lastPoll - firstPoll) / static_cast<double>(polls - 1) : 0.0;
            std::printf(
                "pid=%d wid=%lu start_ns=%.0f first_frame_s=%.4f polls=%ld poll_mean_ms=%.2f "
                "poll_max_ms=%.2f\n",
                static_cast<int>(pid), window, start * 1e9, after - start, polls, meanGap * 1e3,
                maxGap * 1e3);
            std::fflush(stdout);
            return 0;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: frame_probe <title> <timeout_s> <program> [args...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "frame_probe: no display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    const int status = Probe(display, argv[1], std::atof(argv[2]), argv + 3);
    XCloseDisplay(display);
    return status;
}
