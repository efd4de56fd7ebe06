#include <QApplication>

#include "app/startup.h"

int main(int argc, char** argv) {
    orrimax::prepareHighResolutionDrawing();
    QApplication qapp(argc, argv);
    orrimax::startApplication();
    return qapp.exec();
}
