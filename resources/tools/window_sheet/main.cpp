// Contact sheet of the windows, for review by eye at 1x and 2x: opens every
// window the registry knows (so a tool added there appears here by itself)
// and writes, into <out-dir>, one PNG per window and one per open menu and
// pop-up list, named "<window>@<ratio>x.png", "<window>-menu-<menu>@<ratio>x.png"
// and "<window>-popup-<box>@<ratio>x.png", then "windows@<ratio>x.png" with
// all of them side by side. Besides the windows as they open it shows what
// only appears after a choice: the formula window's value rows and equation
// list for every topic, the projectile simulator's help page, every circuit
// tile in its three looks, and the canvases once used (see kUsedStates).
//
// It fails (exit 1, each problem on stderr) when a window does not open, is
// blank or grabs at another size than it has, or an image is not written or
// does not read back at its size.
//
// usage: window_sheet <out-dir> [--dark-desktop]     (QT_SCALE_FACTOR=2 for the 2x sheet)
//   --dark-desktop: the sheet of a dark desktop; fails unless the desktop's
//   palette is dark when the program starts (say, Qt's GTK 3 platform theme
//   missing), so that sheet is never a light one by mistake.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPalette>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/startup.h"
#include "formula/formula_window.h"
#include "platform/graph_canvas.h"
#include "platform/menu_router.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "platform/picture_cache.h"
#include "tools/thermo/thermo_window.h"

using namespace orrimax;
using orrimax::formula::FormulaWindow;

namespace {

// Answers the update check with a newer version and short release notes,
// so the update notice shows filled in; nothing reaches the network.
class CannedServices : public Services {
public:
    void message(QWidget*, const QString&) override {}
    void openUrl(const QString&) override {}
    void httpGet(const QUrl& url, const HttpOptions&, QObject*, std::function<void(const HttpResult&)> done) override {
        const bool notes = url.path().endsWith(QStringLiteral(".html"));
        done({true, 200,
              notes ? QByteArray("<h3>What is new</h3><ul><li>Sharper pictures at every display ratio.</li>"
                                 "<li>Faster start-up.</li></ul>")
                    : QByteArray("9.3"),
              {}, HttpFailure::None});
    }
};

void settle(int ms = 60) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Shot {
    QString name;
    QImage image;
};

// What the sheet can get wrong without anyone looking: a window that does
// not open, an image that is empty or one flat colour (nothing drawn), a file
// that is not written or does not read back at its size.
class Checks {
public:
    void fail(const QString& what) {
        std::fprintf(stderr, "window sheet: %s\n", qPrintable(what));
        ++failures_;
    }
    // More than `least` colours: a drawn window has text, frames and controls.
    void drawn(const QString& name, const QImage& image, int least = 8) {
        if (image.isNull() || image.width() < 8 || image.height() < 8) return fail(name + QStringLiteral(": no image"));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height() && colours.size() <= least; y += 3)
            for (int x = 0; x < image.width() && colours.size() <= least; x += 3) colours.insert(image.pixel(x, y));
        if (colours.size() <= least) fail(name + QStringLiteral(": blank (%1 colours)").arg(colours.size()));
    }
    // Read from the file's header: the sheet itself is larger than a QImage may load.
    void written(const QString& path, QSize size) {
        QImageReader back(path);
        if (!back.canRead()) return fail(path + QStringLiteral(": not written"));
        if (back.size() != size)
            fail(path + QStringLiteral(": %1 x %2, expected %3 x %4")
                            .arg(back.size().width()).arg(back.size().height()).arg(size.width()).arg(size.height()));
    }
    int failures() const { return failures_; }

private:
    int failures_ = 0;
};

class Sheet {
public:
    Sheet(QString dir, Checks& checks) : dir_(std::move(dir)), checks_(checks) {}

    void add(const QString& name, const QPixmap& pixmap) { add(name, pixmap.toImage()); }
    void add(const QString& name, QImage image) {
        if (image.isNull()) return checks_.fail(name + QStringLiteral(": nothing grabbed"));
        const QString path = dir_ + QLatin1Char('/') + name + suffix();
        image.save(path);
        checks_.written(path, image.size());
        shots_.push_back({name, std::move(image)});
    }

    // Every shot in rows, each with its name above it, at the pixels it was grabbed at.
    bool write() const {
        const int gap = 16, caption = 22, maxWidth = 3200;
        int x = gap, y = gap, rowHeight = 0, width = 0;
        std::vector<QPoint> places;
        for (const Shot& s : shots_) {
            if (x > gap && x + s.image.width() > maxWidth) {
                x = gap;
                y += rowHeight + gap;
                rowHeight = 0;
            }
            places.push_back({x, y});
            x += s.image.width() + gap;
            width = std::max(width, x);
            rowHeight = std::max(rowHeight, s.image.height() + caption);
        }
        QImage sheet(width, y + rowHeight + gap, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(0x5A, 0x60, 0x6B));
        QPainter p(&sheet);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(Qt::white);
        for (std::size_t i = 0; i < shots_.size(); ++i) {
            p.drawText(places[i] + QPoint(0, 15), shots_[i].name);
            QImage image = shots_[i].image;
            image.setDevicePixelRatio(1);  // one image pixel, one sheet pixel
            p.drawImage(places[i] + QPoint(0, caption), image);
        }
        p.end();
        const QString path = dir_ + QStringLiteral("/windows") + suffix();
        if (!sheet.save(path)) return false;
        checks_.written(path, sheet.size());
        return true;
    }

    static QString suffix() { return QStringLiteral("@%1x.png").arg(qApp->devicePixelRatio()); }

private:
    QString dir_;
    Checks& checks_;
    std::vector<Shot> shots_;
};

void addMenus(Sheet& sheet, QMainWindow* w, QStringList& barsSeen) {
    auto* bar = qobject_cast<QMenuBar*>(w->menuWidget());
    if (!bar || bar->actions().isEmpty()) return;
    // Every window that carries the main bar carries the same menus: shown once.
    const QString barName = bar->objectName().isEmpty() ? QStringLiteral("main") : bar->objectName();
    if (barsSeen.contains(barName)) return;
    barsSeen << barName;
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        if (!menu) continue;
        menu->popup(w->mapToGlobal(QPoint(0, 0)));
        settle(20);
        sheet.add(barName + QStringLiteral("bar-menu-") + menu->objectName(), menu->grab());
        for (QAction* item : menu->actions())
            if (QMenu* sub = item->menu()) {
                sub->popup(w->mapToGlobal(QPoint(0, 0)));
                settle(20);
                sheet.add(barName + QStringLiteral("bar-menu-") + sub->objectName(), sub->grab());
                sub->hide();
            }
        menu->hide();
    }
}

void addPopups(Sheet& sheet, const QString& window, QWidget* w) {
    for (QComboBox* box : w->findChildren<QComboBox*>()) {
        if (!box->isVisible()) continue;
        box->showPopup();
        settle(20);
        sheet.add(window + QStringLiteral("-popup-") + box->objectName(), box->view()->window()->grab());
        box->hidePopup();
    }
}

// The formula window's lists and value rows for every topic and equation.
void addFormulaStates(Sheet& sheet, FormulaWindow* f) {
    QListWidget* topics = f->topicList();
    QListWidget* equations = f->equationList();
    const QRect rows(379, 39, 245, 170);  // the five value rows
    const QRect card(641, 39, 380, 169);  // the picture frame
    const qreal r = f->devicePixelRatioF();
    for (int t = 0; t < topics->count(); ++t) {
        topics->setCurrentRow(t);
        settle(10);
        sheet.add(QStringLiteral("formulaWindow-list-%1").arg(t, 2, 10, QLatin1Char('0')),
                  equations->grab());
        const int count = equations->count();
        QImage strip(QSize(rows.width() + card.width(), rows.height() * count) * r, QImage::Format_ARGB32_Premultiplied);
        strip.setDevicePixelRatio(r);
        strip.fill(Qt::white);
        QPainter p(&strip);
        for (int e = 0; e < count; ++e) {
            equations->setCurrentRow(e);
            settle(5);
            p.drawPixmap(0, e * rows.height(), f->content()->grab(rows));
            p.drawPixmap(rows.width(), e * rows.height(), f->content()->grab(card));
        }
        p.end();
        sheet.add(QStringLiteral("formulaWindow-rows-%1").arg(t, 2, 10, QLatin1Char('0')), strip);
    }
    topics->setCurrentRow(0);
}

// Circuit cells in place over the window's wires, in each look: as drawn,
// under the pointer, clicked. Four cells of each kind, side by side.
void addCircuitCells(Sheet& sheet, const QString& window, QMainWindow* w) {
    QWidget* content = w->centralWidget();
    QList<QWidget*> cells;
    for (QWidget* c : content->findChildren<QWidget*>())
        if ((c->objectName() == QStringLiteral("canvasTall") || c->objectName() == QStringLiteral("canvasWide")) &&
            c->isVisible())
            cells << c;
    if (cells.isEmpty()) return;
    const qreal r = w->devicePixelRatioF();
    const int pad = 8;
    QImage strip(QSize((cells[0]->width() + 2 * pad + 70) * 3, (80) * cells.size()) * r, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(r);
    strip.fill(Qt::white);
    QPainter p(&strip);
    int y = 0;
    for (QWidget* cell : cells) {
        const QRect around = cell->geometry().adjusted(-pad, -pad, pad, pad);
        for (int look = 0; look < 3; ++look) {
            if (look == 1) {
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QApplication::sendEvent(cell, &enter);
            } else if (look == 2) {
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
                QApplication::sendEvent(cell, &press);
            }
            settle(5);
            p.drawPixmap(look * (around.width() + 10), y, content->grab(around));
        }
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(cell, &leave);
        y += std::max(around.height(), 60) + 6;
    }
    p.end();
    sheet.add(window + QStringLiteral("-cells"), strip.copy(0, 0, strip.width(), int(y * r)));
}

// The canvases as they look once used, each grabbed after its window's own
// shot: a heat-exchange run to its end (both graphs, then the table), both
// Atwood machines, a solved quadratic, and the projectile's tracking marker
// at the launch, with the pointer in the graph's first column.
void runHeatExchange(Sheet& sheet, const QString& name, QWidget* w) {
    auto* thermo = qobject_cast<thermo::ThermoWindow*>(w);
    auto* start = w->findChild<QPushButton*>(QStringLiteral("PushButton1"));
    auto* graph = w->findChild<QComboBox*>(QStringLiteral("PopupMenu6"));
    auto* pages = w->findChild<QTabBar*>();
    if (!thermo || !start || !graph || !pages) return sheet.add(name + QStringLiteral("-run"), QImage());
    start->click();
    for (int waited = 0; thermo->runTimerActive() && waited < 60000; waited += 100) settle(100);
    for (int row = 0; row < graph->count(); ++row) {
        graph->setCurrentIndex(row);
        settle(20);
        sheet.add(name + QStringLiteral("-run-graph%1").arg(row + 1), w->grab());
    }
    graph->setCurrentIndex(0);
    pages->setCurrentIndex(1);
    settle(20);
    sheet.add(name + QStringLiteral("-run-table"), w->grab());
    pages->setCurrentIndex(0);
}

void showAtwoodMachines(Sheet& sheet, const QString& name, QWidget* w) {
    for (const char* situation : {"J", "K"}) {
        QToolButton* button = nullptr;
        for (QToolButton* b : w->findChildren<QToolButton*>())
            if (b->text() == QLatin1String(situation)) button = b;
        if (!button) return sheet.add(name + QStringLiteral("-") + QLatin1String(situation), QImage());
        button->click();
        settle(20);
        sheet.add(name + QStringLiteral("-") + QLatin1String(situation), w->grab());
    }
}

void solveQuadratic(Sheet& sheet, const QString& name, QWidget* w) {
    // x² + 2x − 3 = (x + 3)(x − 1)
    const std::pair<const char*, const char*> coefficients[] = {{"a_field", "1"}, {"b_field", "2"}, {"c_field", "-3"}};
    for (const auto& [field, text] : coefficients) {
        auto* edit = w->findChild<QLineEdit*>(QLatin1String(field));
        if (!edit) return sheet.add(name + QStringLiteral("-solved"), QImage());
        edit->setText(QLatin1String(text));
    }
    settle(20);
    sheet.add(name + QStringLiteral("-solved"), w->grab());
}

void markLaunch(Sheet& sheet, const QString& name, QWidget* w) {
    GraphCanvas* graph = nullptr;
    for (GraphCanvas* c : w->findChildren<GraphCanvas*>())
        if (c->isVisible()) graph = c;
    if (!graph) return sheet.add(name + QStringLiteral("-marker"), QImage());
    const QPointF at(0, graph->height() / 2);
    QEnterEvent enter(at, at, at);
    QApplication::sendEvent(graph, &enter);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(graph, &move);
    settle(20);
    sheet.add(name + QStringLiteral("-marker"), w->grab());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(graph, &leave);
}

struct UsedState {
    const char* window;
    void (*show)(Sheet&, const QString&, QWidget*);
};
constexpr UsedState kUsedStates[] = {
    {"Thermowindow", &runHeatExchange},
    {"fbdsim", &showAtwoodMachines},
    {"Quadratic", &solveQuadratic},
    {"trajectory", &markLaunch},
};

// Every picture a names file lists, at its natural size and this ratio.
void addPictures(Sheet& sheet, const QString& title, const QString& namesFile) {
    QFile file(namesFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QStringList names;
    QTextStream in(&file);
    while (!in.atEnd())
        if (const QString n = in.readLine().trimmed(); !n.isEmpty()) names << n;
    const qreal r = qApp->devicePixelRatio();
    int width = 0, height = 0;
    for (const QString& n : names)
        if (auto pic = picture(n)) {
            width += pic->width() + 6;
            height = std::max(height, pic->height());
        }
    QImage strip(QSize(width, height) * r, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(r);
    strip.fill(Qt::white);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    int x = 0;
    for (const QString& n : names)
        if (auto pic = picture(n)) {
            pic->drawNatural(p, QPointF(x, 0));
            x += pic->width() + 6;
        }
    p.end();
    sheet.add(title, strip);
}

}  // namespace

int main(int argc, char** argv) {
    prepareHighResolutionDrawing();
    QApplication qapp(argc, argv);
    const bool darkDesktop = argc == 3 && QByteArray(argv[2]) == "--dark-desktop";
    if (argc != 2 && !darkDesktop) {
        std::fprintf(stderr, "usage: window_sheet <out-dir> [--dark-desktop]\n");
        return 2;
    }
    if (darkDesktop && QApplication::palette().color(QPalette::Window).lightness() > 100) {
        std::fprintf(stderr, "window_sheet: the desktop's palette is not dark (is Qt's GTK 3 platform theme, "
                             "qt6-gtk-platformtheme, installed and QT_QPA_PLATFORMTHEME=gtk3 "
                             "GTK_THEME=Adwaita:dark set?)\n");
        return 1;
    }
    QStandardPaths::setTestModeEnabled(true);  // a preferences file of its own
    CannedServices services;
    Services::install(&services);
    startApplication();
    settle(300);

    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    for (const QString& old : QDir(dir).entryList({QStringLiteral("*") + Sheet::suffix()})) QFile::remove(dir + QLatin1Char('/') + old);
    Checks checks;
    Sheet sheet(dir, checks);
    QStringList barsSeen;
    auto& registry = WindowRegistry::instance();
    for (const QString& name : registry.names()) {
        QWidget* w = registry.show(name);
        if (!w) {
            checks.fail(name + QStringLiteral(": does not open"));
            continue;
        }
        settle();
        const QPixmap shot = w->grab();
        const QSize expected = w->size() * w->devicePixelRatioF();
        if (shot.size() != expected)
            checks.fail(name + QStringLiteral(": grabbed %1 x %2, the window is %3 x %4")
                                   .arg(shot.width()).arg(shot.height()).arg(expected.width()).arg(expected.height()));
        checks.drawn(name, shot.toImage());
        sheet.add(name, shot);
        if (auto* main = qobject_cast<QMainWindow*>(w)) addMenus(sheet, main, barsSeen);
        addPopups(sheet, name, w);
        if (auto* f = qobject_cast<FormulaWindow*>(w)) addFormulaStates(sheet, f);
        if (auto* main = qobject_cast<QMainWindow*>(w)) addCircuitCells(sheet, name, main);
        for (const UsedState& used : kUsedStates)
            if (name == QLatin1String(used.window)) used.show(sheet, name, w);
        // A window's help page, where it has one.
        if (MenuRouter::instance().dispatch(QStringLiteral("ViewHelp"), -1, w)) {
            settle();
            sheet.add(name + QStringLiteral("-help"), w->grab());
            addPopups(sheet, name + QStringLiteral("-help"), w);
        }
        // Its about box, where it has one of its own.
        const QWidgetList before = QApplication::topLevelWidgets();
        if (auto* h = dynamic_cast<HandlesMenus*>(w); h && h->menuHandlers().binds(QStringLiteral("FileAbout"))) {
            h->menuHandlers().run(QStringLiteral("FileAbout"), -1);
            settle();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (!before.contains(top) && top->isVisible()) {
                    sheet.add(name + QStringLiteral("-about"), top->grab());
                    top->close();
                }
        }
    }
    addPictures(sheet, QStringLiteral("circuit-tiles"), QStringLiteral(ORRIMAX_SOURCE_DIR "/resources/circuits/NAMES.txt"));
    if (!sheet.write()) checks.fail(QStringLiteral("the sheet was not written"));
    std::printf("window sheet -> %s/windows%s, %d problems\n", qPrintable(dir), qPrintable(Sheet::suffix()),
                checks.failures());
    registry.closeAll();
    return checks.failures() == 0 ? 0 : 1;
}
