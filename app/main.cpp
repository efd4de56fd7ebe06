#include <QApplication>

#include "app/startup.h"
#include "app/startup_helpers.h"

int main(int argc, char** argv) {
    std::jthread fonts = orrimax::loadFontConfiguration();  // meanwhile Qt connects to the display
    orrimax::prepareHighResolutionDrawing();
    QApplication qapp(argc, argv);
    std::jthread bus = orrimax::joinSessionBus();  // meanwhile the main window is built
    fonts.join();                                  // before the first window asks for a font
    orrimax::startApplication();
    return qapp.exec();
}
