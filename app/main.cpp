#include <QApplication>

#include "app/font_config_load.h"
#include "app/session_bus_connect.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    orrimax::FontConfigLoad fonts;  // meanwhile Qt connects to the display
    orrimax::prepareHighResolutionDrawing();
    QApplication qapp(argc, argv);
    orrimax::SessionBusConnect bus;  // meanwhile the main window is built
    fonts.wait();                    // before the first window asks for a font
    orrimax::startApplication();
    return qapp.exec();
}
