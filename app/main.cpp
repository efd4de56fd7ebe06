#include <QApplication>

#include "app/smoke_run.h"
#include "app/startup.h"
#include "app/startup_helpers.h"

int main(int argc, char** argv) {
    std::jthread fonts = orrimax::loadFontConfiguration();  // meanwhile Qt connects to the display
    orrimax::prepareHighResolutionDrawing();
    QApplication qapp(argc, argv);
    fonts.join();  // before the first window asks for a font
    orrimax::SmokeRun* smoke = orrimax::SmokeRun::requested(qapp.arguments()) ? new orrimax::SmokeRun(&qapp) : nullptr;
    orrimax::startApplication();
    const int code = qapp.exec();
    return smoke ? smoke->verdict(code) : code;
}
