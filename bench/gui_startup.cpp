// Start-up cost: from building the application object to the main window's
// first paint, offscreen, against a bare QMainWindow shown the same way.
// Prints the ratio (goal: below 2.0; a plain Qt window is the floor).
#include <QApplication>
#include <QMainWindow>
#include <QPaintEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "app/startup.h"
#include "platform/window_registry.h"

namespace {

// Waits for the first paint of `w` (offscreen windows paint when shown).
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void waitForPaint(QWidget* w) {
    PaintWatch watch;
    w->installEventFilter(&watch);
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    w->removeEventFilter(&watch);
}

double bareSeconds() {
    auto t0 = std::chrono::steady_clock::now();
    auto* w = new QMainWindow();
    w->resize(800, 600);
    w->show();
    waitForPaint(w);
    auto t1 = std::chrono::steady_clock::now();
    delete w;
    return std::chrono::duration<double>(t1 - t0).count();
}

double orrimaxSeconds() {
    auto t0 = std::chrono::steady_clock::now();
    orrimax::App* app = orrimax::startApplication();
    QWidget* main = orrimax::WindowRegistry::instance().existing("formulaWindow");
    waitForPaint(main);
    auto t1 = std::chrono::steady_clock::now();
    orrimax::WindowRegistry::instance().closeAll();
    delete app;
    return std::chrono::duration<double>(t1 - t0).count();
}

void BM_BareMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(bareSeconds());
    }
}
BENCHMARK(BM_BareMainWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_OrrimaxStartup(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(orrimaxSeconds());
    }
}
BENCHMARK(BM_OrrimaxStartup)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    // The first window of a process pays for fonts and styles: warm both up.
    bareSeconds();
    orrimaxSeconds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::vector<double> bare, ours;
    for (int i = 0; i < 15; ++i) {
        bare.push_back(bareSeconds());
        ours.push_back(orrimaxSeconds());
    }
    std::printf("start-up ratio (Orrimax / bare QMainWindow, medians of 15): %.2f\n", median(ours) / median(bare));
    benchmark::Shutdown();
    return 0;
}
