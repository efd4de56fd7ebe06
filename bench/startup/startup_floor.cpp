// The floor for start-up time: a bare Qt main window with a menu bar and one
// label, started the way Orrimax starts, at the size of Orrimax's main window
// so that both put the same number of pixels on the screen.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Quit"), &qapp, &QApplication::quit);
    window.setCentralWidget(new QLabel(QStringLiteral("Start-up floor")));
    window.resize(1040, 660);
    window.show();
    return qapp.exec();
}
