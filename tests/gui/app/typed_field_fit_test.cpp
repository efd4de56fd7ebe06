// Every field a value is typed into, in every window a command opens: a value
// wider than the field is set smaller as it is typed and, where even that
// cannot hold it, shown from its sign and first digit once Tab leaves the
// field. With the caret left at its end a long value read as another number:
// -1.23456789012345e-27 typed into an 80 px field read "456789012345e-27".
// A short value typed afterwards keeps the field's own size.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include "platform/layout.h"
#include "tests/gui/test_application.h"

using namespace orrimax;
using orrimax::testing::FakeServices;
using orrimax::testing::showFresh;
using orrimax::testing::startTestApplication;

namespace {

bool showsItsStart(const QLineEdit* field) {
    return field->cursorPosition() == 0 || QFontMetrics(field->font()).horizontalAdvance(field->text()) <= layout::fieldTextRoom(field);
}

// A field of its own: an editable pop-up's field takes its focus through the
// pop-up and is left out.
bool typable(const QLineEdit* field) {
    return !qobject_cast<const QComboBox*>(field->parentWidget()) && field->isVisible() && field->isEnabled() && !field->isReadOnly() && (field->focusPolicy() & Qt::TabFocus);
}

// Types `text` over the field's whole text, entered from the keyboard.
void typeOver(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
}

QString describe(const QLineEdit* field) {
    return QStringLiteral("%1 \"%2\" font %3 px, caret %4, width %5")
        .arg(field->objectName(), field->text())
        .arg(field->font().pixelSize())
        .arg(field->cursorPosition())
        .arg(field->width());
}

}  // namespace

class TypedFieldFitTest : public QObject {
    Q_OBJECT
    FakeServices services;

private slots:
    void initTestCase() { startTestApplication(services); }

    void longTypedValuesReadFromTheirStart_data() { orrimax::testing::addBuiltWindowRows(); }

    void longTypedValuesReadFromTheirStart() {
        QFETCH(QString, window);
        QWidget* w = showFresh(window);
        QVERIFY(w);
        QTest::qWait(20);  // a window that places its focus a moment after opening
        QSet<const QLineEdit*> tried;
        QStringList faults;
        typeIntoFields(w, tried, faults);
        // And the fields of each page a tab shows.
        for (const QPointer<QTabBar> tabs : w->findChildren<QTabBar*>()) {
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                if (!tabs->isVisible() || !tabs->isTabEnabled(i)) continue;
                tabs->setCurrentIndex(i);
                typeIntoFields(w, tried, faults);
            }
        }
        w->close();
        QVERIFY2(faults.isEmpty(), qPrintable(window + ": " + faults.join(QStringLiteral("; "))));
    }

    // A value the window writes over a long typed one (a preset chosen, a
    // slider moved, another vector shown) is fitted as well: a short one
    // takes the field's own size again rather than the typed value's.
    void windowWritesAfterALongValue_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("control");  // a pop-up, slider or button that makes the window write the field
        QTest::newRow("gravity, planet") << "gravityWindow" << "planetMassField" << "PlanetPopUp";
        QTest::newRow("vectors, next vector") << "vectorWindow" << "magField" << "nextButton";
        QTest::newRow("projectiles, speed slider") << "trajectory" << "initialvelocity" << "Slider1";
        QTest::newRow("thermodynamics, medium") << "Thermowindow" << "capacitanceA1" << "PopupMenu2";
    }

    void windowWritesAfterALongValue() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, control);
        QWidget* w = showFresh(window);
        QVERIFY(w);
        auto* e = w->findChild<QLineEdit*>(field);
        QWidget* c = w->findChild<QWidget*>(control);
        QVERIFY(e && c);
        const int normalPixels = e->font().pixelSize();
        const QString typed = QStringLiteral("-1.23456789012345e-27");
        typeOver(e, typed);
        QTest::keyClick(e, Qt::Key_Tab);
        QVERIFY2(e->font().pixelSize() < normalPixels, qPrintable(describe(e)));
        if (auto* popup = qobject_cast<QComboBox*>(c)) popup->setCurrentIndex(popup->currentIndex() == 1 ? 2 : 1);
        else if (auto* slider = qobject_cast<QSlider*>(c)) slider->setValue(slider->value() == 10 ? 20 : 10);
        else if (auto* button = qobject_cast<QAbstractButton*>(c)) button->click();
        QVERIFY2(e->text() != typed, qPrintable(describe(e)));
        QVERIFY2(showsItsStart(e), qPrintable(describe(e)));
        const bool fitsWhole = QFontMetrics(layout::font(normalPixels)).horizontalAdvance(e->text()) <= layout::fieldTextRoom(e);
        QVERIFY2(!fitsWhole || e->font().pixelSize() == normalPixels, qPrintable(describe(e)));
        w->close();
    }

private:
    // Types a long value into each field of `w` not yet tried, leaves it by
    // Tab, then a short one.
    static void typeIntoFields(QWidget* w, QSet<const QLineEdit*>& tried, QStringList& faults) {
        const QList<QLineEdit*> fields = w->findChildren<QLineEdit*>();
        for (const QPointer<QLineEdit> field : fields) {
            if (!field || !typable(field) || tried.contains(field)) continue;
            tried.insert(field);
            const int normalPixels = field->font().pixelSize();
            // The first of these the field takes whole (a validator or a
            // length limit may refuse them all), the first wider than the
            // widest field.
            static const QString longValues[] = {
                QStringLiteral("-1.234567890123456789012345678901234567890123456789e-27"),
                QStringLiteral("-1.23456789012345e-27"), QStringLiteral("-0.000123456789012345678"),
                QStringLiteral("-123456789012345678"), QStringLiteral("0.000123456789012345678"),
                QStringLiteral("123456789012345678")};
            QString typed;
            for (const QString& value : longValues) {
                typeOver(field, value);
                if (field && field->text() == value) {
                    typed = value;
                    break;
                }
            }
            if (!field || typed.isEmpty() || !typable(field)) continue;
            QTest::keyClick(field, Qt::Key_Tab);
            if (!field) continue;
            if (field->hasFocus()) faults << describe(field) + QStringLiteral(" kept the focus");
            else if (!showsItsStart(field)) faults << describe(field);

            typeOver(field, QStringLiteral("2"));
            if (!field || field->text() != QStringLiteral("2") || !typable(field)) continue;
            QTest::keyClick(field, Qt::Key_Tab);
            if (!field) continue;
            if (field->font().pixelSize() < normalPixels)
                faults << describe(field) + QStringLiteral(" after a short value, not %1 px").arg(normalPixels);
        }
    }
};

QTEST_MAIN(TypedFieldFitTest)
#include "typed_field_fit_test.moc"
