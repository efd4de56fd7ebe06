#pragma once
// The system's font configuration (fontconfig: its configuration files and
// its cache of the installed fonts) is loaded once per process, by the first
// font any window asks for. It is the costliest single step before the first
// paint, about a fifth of the instructions up to it, and needs nothing of Qt
// nor of the display. Started on a helper thread before the QApplication
// exists, it runs while Qt loads its platform plugin and connects to the
// display; Qt's first font then finds the configuration loaded.
//
// fontconfig loads its configuration at most once: were Qt to ask before the
// helper is done, it would load one of its own and keep whichever came first,
// so waiting before the first window is built keeps the work from being done
// twice, and nothing else depends on it.
#include <thread>

namespace orrimax {

class FontConfigLoad {
public:
    FontConfigLoad();   // starts loading on a helper thread
    ~FontConfigLoad();  // waits, if wait() was not called
    FontConfigLoad(const FontConfigLoad&) = delete;
    FontConfigLoad& operator=(const FontConfigLoad&) = delete;

    // Returns once the configuration is loaded; at once on later calls.
    void wait();

private:
    std::thread thread_;
};

}  // namespace orrimax
