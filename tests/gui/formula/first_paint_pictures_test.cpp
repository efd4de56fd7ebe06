// The pictures the main window shows when it first opens (its toolbar's
// icons and the first equation's illustration) come rendered at build time,
// at the sizes the window shows them at 1x and 2x, so that opening it parses
// and renders no SVG. Fails when the window shows another picture or size at
// start than platform/CMakeLists.txt renders.
#include <QTest>
#include <QToolBar>

#include "core/app/toolbar_catalogue.h"
#include "formula/formula_toolbar.h"
#include "formula/formula_window.h"
#include "platform/picture_cache.h"
#include "platform/picture_canvas.h"
#include "tests/gui/test_application.h"

using namespace orrimax;
using namespace orrimax::formula;
using orrimax::testing::FakeServices;

class FirstPaintPicturesTest : public QObject {
    Q_OBJECT
    FakeServices services;
    FormulaWindow* w = nullptr;

private slots:
    void initTestCase() {
        orrimax::testing::startTestApplication(services);
        w = qobject_cast<FormulaWindow*>(WindowRegistry::instance().existing(QStringLiteral("formulaWindow")));
        QVERIFY(w);
    }

    void toolbarIconsAreRenderedAtTheToolbarsSize_data() {
        QTest::addColumn<QString>("icon");
        for (const ToolbarButton& b : mainToolbarButtons())
            if (!b.flexibleSpace())
                QTest::newRow(b.name.data()) << QString::fromUtf8(b.icon.data(), qsizetype(b.icon.size()));
    }

    void toolbarIconsAreRenderedAtTheToolbarsSize() {
        QFETCH(QString, icon);
        const QSize size = w->toolbar()->iconSize();
        for (int ratio : {1, 2}) QVERIFY2(!prerenderedPicture(icon, size * ratio).isNull(), qPrintable(icon));
    }

    void theFirstIllustrationIsRenderedAtTheCanvasSize() {
        const PictureCanvas* canvas = w->canvas();
        QVERIFY(!canvas->pictureName().isEmpty());
        for (int ratio : {1, 2})
            QVERIFY2(!prerenderedPicture(canvas->pictureName(), canvas->size() * ratio).isNull(),
                     qPrintable(canvas->pictureName()));
    }
};

QTEST_MAIN(FirstPaintPicturesTest)
#include "first_paint_pictures_test.moc"
