// Every window of the build, opened offscreen: each input control carries an
// accessible name (its visible label) and an object name; each button a caption.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include "app/app.h"
#include "app/startup.h"
#include "platform/window_registry.h"
#include "tests/gui/fake_services.h"

using namespace orrimax;
using orrimax::testing::FakeServices;

class AccessibilityTest : public QObject {
    Q_OBJECT
    FakeServices services;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        Services::install(&services);
        startApplication();
    }

    void everyControlIsNamed_data() {
        QTest::addColumn<QString>("window");
        // Every window the build registers, so a new tool is swept as soon as it is registered.
        for (const QString& name : WindowRegistry::instance().names())
            QTest::newRow(qPrintable(name)) << name;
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
