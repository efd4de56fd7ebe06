// Every window of the build (each built row of the tool table), opened
// offscreen: each input control carries an accessible name (its visible
// label) and an object name; each button a caption.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include "platform/app.h"
#include "app/startup.h"
#include "app/window_table.h"
#include "platform/window_registry.h"
#include "tests/gui/test_application.h"

using namespace orrimax;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

class AccessibilityTest : public QObject {
    Q_OBJECT
    FakeServices services;

private slots:
    void initTestCase() {
        startTestApplication(services);
    }

    void everyControlIsNamed_data() {
        QTest::addColumn<QString>("window");
        for (const ToolRow& row : toolTable())
            if (row.built()) QTest::newRow(row.window.data()) << QString::fromUtf8(row.window.data(), row.window.size());
    }

    void everyControlIsNamed() {
        QFETCH(QString, window);
        QWidget* w = WindowRegistry::instance().show(window);
        QVERIFY(w);
        QStringList missing;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
                               qobject_cast<QAbstractSlider*>(c);
            auto* button = qobject_cast<QAbstractButton*>(c);
            if (qobject_cast<QLineEdit*>(c) && qobject_cast<QComboBox*>(c->parentWidget())) continue;
            if (c->inherits("QScrollBar") || c->objectName().startsWith("qt_")) continue;  // parts of Qt's own controls
            // Working fields kept outside the window are no controls of the user's.
            if (!w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size()).center()))
                continue;
            if (input && (c->accessibleName().isEmpty() || c->objectName().isEmpty()))
                missing << QStringLiteral("%1 '%2'").arg(c->metaObject()->className(), c->objectName());
            if (button && c->isVisibleTo(w) && button->text().isEmpty() && c->accessibleName().isEmpty() &&
                c->parentWidget() && !c->parentWidget()->inherits("QTabBar"))
                missing << QStringLiteral("button %1 '%2'").arg(c->metaObject()->className(), c->objectName());
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        w->close();
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
