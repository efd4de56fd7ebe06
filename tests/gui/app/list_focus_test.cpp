// Lists whose look carries a focus ring (visual vector addition's four tables,
// the periodic table's molar-mass list) show that Tab reached them, even with
// no row chosen. For every list, table and read-only text Tab reaches, in
// every window and on every page of its tab bars: taking the focus chooses no
// row, Tab moves on, and once left the view looks as it did before.
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include "platform/window_registry.h"
#include "tests/gui/pixel_change.h"
#include "tests/gui/test_application.h"

using namespace orrimax;
using orrimax::testing::clearlyChangedPixels;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

namespace {

// A scrolling view whose focus shows neither a caret nor an edit: a list, a
// table or a read-only text.
bool isView(const QWidget* w) {
    if (qobject_cast<const QAbstractItemView*>(w)) return true;
    if (const auto* text = qobject_cast<const QTextEdit*>(w)) return text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) return text->isReadOnly();
    return false;
}

// `w`'s pixels, drawn with what lies over it (a window too large for its
// screen may have scrolled it out of sight).
QImage shown(QWidget* w) { return w->grab().toImage(); }

// "window/list" of the lists whose look carries a focus ring.
const QSet<QString> kRinged = {
    QStringLiteral("oldvectorWindow/vectorlistbox"),  QStringLiteral("oldvectorWindow/overalvectorlistbox"),
    QStringLiteral("oldvectorWindow/vectorlistbox2"), QStringLiteral("oldvectorWindow/overalvectorlistbox1"),
    QStringLiteral("daveduvov/ListBox1"),
};

QModelIndexList selectedOf(QWidget* w) {
    const auto* view = qobject_cast<QAbstractItemView*>(w);
    return view && view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
}

}  // namespace

class ListFocusTest : public QObject {
    Q_OBJECT
    FakeServices services;
    static inline QStringList ringed;  // the ringed lists Tab reached in the window under test

    // Presses Tab round the window's focus chain from the control that has
    // the focus; each view reached is checked and added to `checked`.
    static void tabRound(const QString& window, QSet<QWidget*>& checked) {
        QList<QWidget*> reached;
        for (int press = 0; press < 100; ++press) {
            QWidget* from = QApplication::focusWidget();
            QVERIFY2(from, "nothing has the focus");
            QWidget* next = from->nextInFocusChain();
            while (next != from && !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)))
                next = next->nextInFocusChain();
            // A window's only stop keeps the focus: it is never seen without it.
            const bool viewNext = next != from && isView(next) && !checked.contains(next);
            const QImage before = viewNext ? shown(next) : QImage();
            const QModelIndexList selected = selectedOf(next);
            QTest::keyClick(from, Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            if (!f || reached.contains(f)) return;
            reached << f;
            if (f != next || !viewNext) continue;
            checked.insert(f);
            const QString name = QStringLiteral("%1 (%2)").arg(f->objectName(), f->metaObject()->className());
            QCOMPARE(selectedOf(f), selected);
            if (kRinged.contains(window + QLatin1Char('/') + f->objectName())) {
                ringed << f->objectName();
                const int changed = clearlyChangedPixels(shown(f), before);
                QVERIFY2(changed >= (f->width() + f->height()) * f->devicePixelRatio(),
                         qPrintable(name + QStringLiteral(": %1 pixels show the focus").arg(changed)));
            }
            QTest::keyClick(f, Qt::Key_Tab);
            QVERIFY2(!f->hasFocus(), qPrintable(name + QStringLiteral(" holds the Tab key")));
            QVERIFY2(shown(f) == before,
                     qPrintable(name + QStringLiteral(" looks changed once left")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);  // back, to go on from it
            QCOMPARE(QApplication::focusWidget(), f);
        }
    }

private slots:
    void initTestCase() { startTestApplication(services); }

    void tabShowsTheFocusOfEveryView_data() {
        orrimax::testing::addBuiltWindowRows();
    }

    void tabShowsTheFocusOfEveryView() {
        QFETCH(QString, window);
        delete WindowRegistry::instance().existing(window);
        QWidget* w = WindowRegistry::instance().show(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        if (!QApplication::focusWidget()) return;  // a window with no focus stops
        QSet<QWidget*> checked;
        ringed.clear();
        tabRound(window, checked);
        for (QTabBar* bar : w->findChildren<QTabBar*>())
            for (int i = 0; i < bar->count() && !QTest::currentTestFailed(); ++i) {
                if (!bar->isVisible() || !bar->isTabEnabled(i)) continue;
                bar->setCurrentIndex(i);
                bar->setFocus(Qt::OtherFocusReason);
                tabRound(window, checked);
            }
        // Each ringed list of the window was reached and checked.
        for (const QString& list : kRinged)
            if (list.startsWith(window + QLatin1Char('/')))
                QVERIFY2(ringed.contains(list.section(QLatin1Char('/'), 1)), qPrintable(list + QStringLiteral(" not reached by Tab")));
        w->close();
    }
};

QTEST_MAIN(ListFocusTest)
#include "list_focus_test.moc"
