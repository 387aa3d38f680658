// The window's first frame: from the start of a tovra process to its title screen in
// the window, under a private Xvfb display, as a person would wait for it. The median
// of the runs is reported beside the mean.

#include <benchmark/benchmark.h>

#if defined(TOVRA_PROGRAM) && defined(TOVRA_WINDOW_BENCH)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// Times a child process from its spawn until the centre pixel of its mapped window stops being
// black. PrivateDisplay starts the X server and holds one connection to it, which every run
// shares. For each iteration firstFrame spawns the program on that server, learns of its window
// through map events and polls it with showsPicture. BM_WindowFirstFrame passes the seconds on as
// manual time, and a negative result ends the benchmark with an error.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A private Xvfb for the whole run of the benchmarks; it ends with the process.
class PrivateDisplay {
  public:
    PrivateDisplay() {
        int fds[2];
        // Xvfb picks a free display number and writes it to the descriptor given after -displayfd,
        // so reading this pipe both learns the number and waits for the server.
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string program = "Xvfb", flag = "-displayfd", fd = std::to_string(fds[1]),
                    screen = "-screen", number = "0", size = "1600x1200x24", keep = "-noreset";
        char* argv[] = {program.data(), flag.data(), fd.data(),   screen.data(),
                        number.data(),  size.data(), keep.data(), nullptr};
        const bool started =
            posix_spawnp(&server_, program.c_str(), &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent's write end must be closed before the read loop: if Xvfb exits without
        // writing, read then returns 0 instead of blocking forever.
        close(fds[1]);
        if (!started) {
            close(fds[0]);
            return;
        }
        std::string digits;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') digits += c;
        close(fds[0]);
        // display_ stays null here, which callers must test, while server_ stays set so that the
        // destructor still ends the process.
        if (digits.empty()) return;
        name_ = ":" + digits;
        display_ = XOpenDisplay(name_.c_str());
    }
    ~PrivateDisplay() {
        // The connection closes before the server is stopped, because Xlib's default handler for a
        // lost connection exits the whole process.
        if (display_ != nullptr) XCloseDisplay(display_);
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    Display* display() const { return display_; }
    const std::string& name() const { return name_; }

  private:
    pid_t server_ = 0;
    std::string name_;
    Display* display_ = nullptr;
};

// Whether the pixel at the window's centre is no longer black: the title screen's
// brown has arrived.
bool showsPicture(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
    XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                              AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Only the low 24 bits hold colour, so a pixel of 0xFF000000 still counts as black.
    return (pixel & 0xFFFFFFu) != 0;
}

// Seconds from the spawn of tovra to its first picture, or a negative number.
double firstFrame(const PrivateDisplay& x) {
    Display* display = x.display();
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // True discards the events still queued, so a window mapped in an earlier run is not taken for
    // this one's.
    XSync(display, True);
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("DISPLAY=", 0) != 0) environment.emplace_back(*e);
    }
    environment.push_back("DISPLAY=" + x.name());
    std::vector<char*> envp;
    // Pointers are taken only once the list is complete, since a growing vector may move its
    // strings.
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = TOVRA_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, TOVRA_EXAMPLES_DIR);
    const auto start = Clock::now();
    pid_t child = 0;
    const bool started =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return -1;
    double seconds = -1;
    Window window = 0;
    while (Clock::now() - start < std::chrono::seconds(10)) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) window = event.xmap.window;
        }
        // A mapped window may still be black, so the map event alone does not stop the clock.
        // After ten seconds without a picture the result stays -1.
        if (window != 0 && showsPicture(display, window)) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            break;
        }
        usleep(200);
    }
    // Reached after success and timeout alike; waiting for the child means that it is gone before
    // the next run starts.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    return seconds;
}

void BM_WindowFirstFrame(benchmark::State& state) {
    static const PrivateDisplay x;
    if (x.display() == nullptr) {
        state.SkipWithError("no Xvfb display");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        const double seconds = firstFrame(x);
        if (seconds < 0) {
            state.SkipWithError("tovra showed no picture");
            return;
        }
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    std::sort(times.begin(), times.end());
    // With 21 runs the index is 21 / 2 = 10, the eleventh sorted time, with ten on either side.
    state.counters["median_ms"] = 1000 * times[times.size() / 2];
}

}  // namespace

// Manual time counts only what firstFrame measured, leaving out building the environment and
// killing the child.
BENCHMARK(BM_WindowFirstFrame)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
#endif
