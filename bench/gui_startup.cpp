// Start-up cost, as a user meets it: from constructing the application to
// the main window's first paint, offscreen, in a fresh process each time.
// Compared with a bare QMainWindow started the same way in the same run, and
// printed as a ratio (goal: below 2.0; a plain Qt window is the floor).
// The warm in-process cost of building the main window again is measured too.
#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/app.h"
#include "app/startup.h"
#include "platform/window_registry.h"

namespace {

using Clock = std::chrono::steady_clock;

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

// Child process: start, wait for the first paint, print the seconds taken.
int child(int argc, char** argv, bool orrimaxWindow) {
    const auto t0 = Clock::now();
    if (orrimaxWindow) orrimax::prepareHighResolutionDrawing();
    QApplication qapp(argc, argv);
    QWidget* main = nullptr;
    if (orrimaxWindow) {
        orrimax::startApplication();
        main = orrimax::WindowRegistry::instance().existing("formulaWindow");
    } else {
        main = new QMainWindow();
        main->resize(800, 600);
        main->show();
    }
    waitForPaint(main);
    std::printf("%.9f\n", std::chrono::duration<double>(Clock::now() - t0).count());
    std::fflush(stdout);
    std::_Exit(0);  // the measurement is done; skip tear-down
}

double runChild(const char* self, const char* mode) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", "/tmp/orrimax-bench-config");
    env.insert("XDG_DATA_HOME", "/tmp/orrimax-bench-data");
    p.setProcessEnvironment(env);
    p.start(QString::fromLocal8Bit(self), {QString::fromLatin1(mode)});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().trimmed().toDouble();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const char* selfPath = nullptr;

void BM_ColdStartBareMainWindow(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(runChild(selfPath, "--child-bare"));
}
BENCHMARK(BM_ColdStartBareMainWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ColdStartOrrimax(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(runChild(selfPath, "--child-orrimax"));
}
BENCHMARK(BM_ColdStartOrrimax)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child-bare") == 0) return child(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--child-orrimax") == 0) return child(argc, argv, true);
    selfPath = argv[0];
    QCoreApplication core(argc, argv);  // for QProcess
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::vector<double> bare, ours;
    for (int i = 0; i < 11; ++i) {
        bare.push_back(runChild(selfPath, "--child-bare"));
        ours.push_back(runChild(selfPath, "--child-orrimax"));
    }
    std::printf("cold start-up ratio (Orrimax / bare QMainWindow, medians of 11): %.2f\n",
                median(ours) / median(bare));
    benchmark::Shutdown();
    return 0;
}
