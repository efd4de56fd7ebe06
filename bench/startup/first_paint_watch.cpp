// Launches a program on the X display in $DISPLAY and reports how long it took
// from exec to the first top-level window that is both mapped and painted,
// then, after a settling time, the program's resident memory. The program is
// then ended. Nothing in the program is touched: the watch reads only what
// the X server sees.
//
//   bench_first_paint_watch [--settle-ms N] [--timeout-ms N] -- program [args...]
//
// Prints one line: "<mapped ms> <painted ms> <cpu ms> <VmRSS kB> <title>" and
// exits 0, or a message on stderr and exits 1 when nothing painted in time.
// <cpu ms> is the time the program's threads had run on a processor when the
// paint was seen (from /proc/<pid>/task/*/schedstat): the share of start-up
// that a busy machine stretches least, for comparing runs on a loaded machine.
//
// How "painted" is seen. Before the program starts, the watch selects
// SubstructureNotify on the root window, so it hears of every top-level
// window the moment it is created and mapped. On creation it attaches a
// DAMAGE object to the window: the server then reports the first drawing
// into it. A drawing report for a mapped window is the paint, provided the
// window's pixels on screen are not all one colour (the check that rules out
// a mere clear to a background colour; the display is started with a black
// root). Each time is taken on the monotonic clock the moment the event is
// read, against a start taken just before fork and exec.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Processor time of all the program's threads so far, in milliseconds.
double cpuMs(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            std::ifstream stat(dir + "/" + e->d_name + "/schedstat");
            double onCpu = 0;
            if (stat >> onCpu) ns += onCpu;
        }
        closedir(d);
    }
    return ns / 1e6;
}

std::string propertyText(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 256), nullptr));
    if (!r || r->type == XCB_NONE) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : XCB_NONE;
}

// True when the window's visible pixels hold more than one colour. Read from
// the root, so a window that reaches past the screen's edge is read clipped.
bool showsContent(xcb_connection_t* c, const xcb_screen_t* screen, xcb_window_t w) {
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    Reply<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, screen->root, 0, 0), nullptr));
    if (!g || !t) return false;
    const int x0 = std::max<int>(0, t->dst_x), y0 = std::max<int>(0, t->dst_y);
    const int x1 = std::min<int>(screen->width_in_pixels, t->dst_x + g->width);
    const int y1 = std::min<int>(screen->height_in_pixels, t->dst_y + g->height);
    if (x1 <= x0 || y1 <= y0) return false;
    Reply<xcb_get_image_reply_t> img(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, static_cast<int16_t>(x0), static_cast<int16_t>(y0),
                      static_cast<uint16_t>(x1 - x0), static_cast<uint16_t>(y1 - y0), ~0u),
        nullptr));
    if (!img) return false;
    const auto* px = reinterpret_cast<const uint32_t*>(xcb_get_image_data(img.get()));
    const int n = xcb_get_image_data_length(img.get()) / 4;
    for (int i = 1; i < n; ++i)
        if ((px[i] & 0xffffffu) != (px[0] & 0xffffffu)) return true;
    return false;
}

void endProgram(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int usage() {
    std::fprintf(stderr, "usage: bench_first_paint_watch [--settle-ms N] [--timeout-ms N] -- program [args...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int settleMs = 1500;
    int timeoutMs = 20000;
    int i = 1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        }
        if (i + 1 >= argc) return usage();
        if (std::strcmp(argv[i], "--settle-ms") == 0) settleMs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--timeout-ms") == 0) timeoutMs = std::atoi(argv[++i]);
        else return usage();
    }
    if (i >= argc) return usage();
    char** program = argv + i;

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "first_paint_watch: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int s = 0; s < screenNumber; ++s) xcb_screen_next(&it);
    const xcb_screen_t* screen = it.data;
    const xcb_query_extension_reply_t* damageExt = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExt || !damageExt->present) {
        std::fprintf(stderr, "first_paint_watch: the display has no DAMAGE extension\n");
        return 1;
    }
    // The extension works only once its version has been asked for.
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // the selection is in force

    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    if (pid == 0) {
        execvp(program[0], program);
        std::perror(program[0]);
        _exit(127);
    }

    std::set<xcb_window_t> mapped;
    double mappedMs = -1, paintedMs = -1, paintedCpuMs = -1;
    xcb_window_t paintedWindow = XCB_NONE;
    const int fd = xcb_get_file_descriptor(c);
    while (paintedMs < 0) {
        const double left = timeoutMs - msSince(t0);
        if (left <= 0 || xcb_connection_has_error(c)) break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "first_paint_watch: %s ended before it painted\n", program[0]);
            return 1;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::min(left, 50.0))) < 0 && errno != EINTR) break;
        while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
            std::unique_ptr<xcb_generic_event_t, FreeDeleter> ev(raw);
            const double now = msSince(t0);
            const uint8_t type = ev->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* e = reinterpret_cast<xcb_create_notify_event_t*>(ev.get());
                if (e->parent != screen->root) continue;
                xcb_damage_create(c, xcb_generate_id(c), e->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(c);
            } else if (type == XCB_MAP_NOTIFY) {
                auto* e = reinterpret_cast<xcb_map_notify_event_t*>(ev.get());
                if (e->event != screen->root) continue;
                mapped.insert(e->window);
                if (mappedMs < 0) mappedMs = now;
            } else if (type == XCB_UNMAP_NOTIFY) {
                mapped.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(ev.get())->window);
            } else if (type == damageExt->first_event + XCB_DAMAGE_NOTIFY) {
                auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(ev.get());
                if (paintedMs >= 0 || !mapped.count(e->drawable)) continue;
                const double cpu = cpuMs(pid);
                if (showsContent(c, screen, e->drawable)) {
                    paintedMs = now;
                    paintedCpuMs = cpu;
                    paintedWindow = e->drawable;
                } else {
                    // Only cleared so far: report the next drawing.
                    xcb_damage_subtract(c, e->damage, XCB_NONE, XCB_NONE);
                    xcb_flush(c);
                }
            }
        }
    }
    if (paintedMs < 0) {
        std::fprintf(stderr, "first_paint_watch: no window of %s painted within %d ms\n", program[0], timeoutMs);
        endProgram(pid);
        return 1;
    }
    std::string title = propertyText(c, paintedWindow, netWmName, utf8);
    if (title.empty()) title = propertyText(c, paintedWindow, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);

    // The memory a user's session keeps once start-up has settled.
    const auto settleEnd = t0 + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double, std::milli>(paintedMs + settleMs));
    while (Clock::now() < settleEnd) {
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) std::free(ev);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const long rss = residentKb(pid);
    endProgram(pid);
    xcb_disconnect(c);
    std::printf("%.1f %.1f %.1f %ld %s\n", mappedMs, paintedMs, paintedCpuMs, rss, title.empty() ? "-" : title.c_str());
    return 0;
}
