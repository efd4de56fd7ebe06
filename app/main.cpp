#include <QApplication>

#include "app/smoke_run.h"
#include "app/startup.h"
#include "app/startup_helpers.h"
#include "app/startup_memory.h"

int main(int argc, char** argv) {
    orrimax::reserveStartupHeap(2 * 1024 * 1024);           // about what building and painting the main window take
    std::jthread fonts = orrimax::loadFontConfiguration();  // meanwhile Qt connects to the display
    orrimax::prepareHighResolutionDrawing();
    QApplication qapp(argc, argv);
    std::jthread bus = orrimax::joinSessionBus();  // meanwhile the main window is built
    fonts.join();                                  // before the first window asks for a font
    orrimax::SmokeRun* smoke = orrimax::SmokeRun::requested(qapp.arguments()) ? new orrimax::SmokeRun(&qapp) : nullptr;
    orrimax::startApplication();
    const int code = qapp.exec();
    return smoke ? smoke->verdict(code) : code;
}
