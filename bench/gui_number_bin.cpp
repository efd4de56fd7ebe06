// Insert Value in the number bin, shown, with a few or very many numbers
// already kept: the cost of an insert should not grow with the list.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include <vector>

#include "tools/calculator/number_bin_window.h"

using orrimax::calculator::NumberBinWindow;

namespace {

void insertValue(benchmark::State& state) {
    std::vector<float> store;
    NumberBinWindow bin(store);
    bin.show();
    if (!QTest::qWaitForWindowExposed(&bin)) state.SkipWithError("the window was not shown");
    auto* field = qobject_cast<QLineEdit*>(bin.control(QStringLiteral("newval")));
    auto* insert = qobject_cast<QPushButton*>(bin.control(QStringLiteral("PushButton1")));
    for (int i = 0; i < state.range(0); ++i) {
        field->setText(QString::number(i));
        insert->click();
    }
    for (auto _ : state) {
        field->setText(QStringLiteral("2.5"));
        insert->click();
        bin.repaint();  // the list as the user sees it
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(insertValue)->Arg(10)->Arg(4000)->Arg(20000)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
