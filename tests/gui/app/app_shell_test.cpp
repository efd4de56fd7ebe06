// The application shell opened offscreen: start-up order, menus, toolbar and
// the about box.
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include "app/about_window.h"
#include "platform/app.h"
#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/test_application.h"

using namespace orrimax;
using namespace orrimax::formula;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

// Starts the application once and then checks that one running instance slot by slot, so state
// carries over from each test to the next. Windows are looked up by registry name, commands go
// through the menu router, a toolbar action or a key press, and the results are read from the
// widgets or from the addresses and messages that the fake services collect. Qt Test runs the
// slots in the order they are declared. The start-up and library checks therefore come first,
// before a later slot opens a window or draws something that could load more.
class AppShellTest : public QObject {
    Q_OBJECT
    FakeServices services;
    App* application = nullptr;

private slots:
    void initTestCase() {
        application = startTestApplication(services);
    }

    void startsInOrder() {
        QCOMPARE(application->startupSteps.first(), QStringLiteral("App"));
        const QStringList expected{"App", "MainMenuBar", "ApplicationAddMenuHandlers"};
        QCOMPARE(application->startupSteps.mid(0, 3), expected);
        // Only the first three steps have a fixed place; this one may come anywhere in the list.
        QVERIFY(application->startupSteps.contains("MakeDefaultView"));
        QCOMPARE(application->launchDone, 1);
        QVERIFY(application->value.empty());
        QCOMPARE(application->version(), QStringLiteral("9.2"));
        QWidget* main = WindowRegistry::instance().existing("formulaWindow");
        QVERIFY(main && main->isVisible());
    }

    // On Linux /proc/self/maps names each file mapped into the process, so a library loaded during
    // start-up appears there by its path. The test looks at the whole process, so it must stay
    // ahead of slots that show pictures or make requests.
    void startingLoadsNothingThatWaitsForFirstUse() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Widgets"));  // the check reads what it should
        struct Later {
            const char* library;
            const char* when;
        };
        // Each entry is matched as a plain substring. "/imageformats/" is a plug-in directory, so
        // a single image plug-in of whatever format is enough to fail the check. The second member
        // is the text printed on failure.
        for (const Later later : {
                 Later{"libQt6Network", "with the first request (liborrimax_http)"},
                 Later{"libQt6Svg", "with the first picture not rendered at build time (liborrimax_svg)"},
                 Later{"/imageformats/", "never for the bars' extension icons until they are drawn"},
             })
            QVERIFY2(!mapped.contains(later.library), later.when);
    }

    void mainWindowCarriesMenusAndToolbar() {
        QWidget* main = WindowRegistry::instance().existing("formulaWindow");
        auto* bar = main->findChild<QMenuBar*>();
        QVERIFY(bar);
        QStringList titles;
        for (QAction* a : bar->actions()) titles << a->text();
        // QAction::text() keeps the mnemonic mark, hence "&File" and "&Edit"; the order of the
        // menus counts too.
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "Select", "Features", "Mode", "Internet", "Help"}));

        auto* toolbar = main->findChild<FormulaToolbar*>();
        QVERIFY(toolbar);
        QStringList captions;
        // Actions without text, such as separators, are skipped, so the 19 below counts captioned
        // buttons only.
        for (QAction* a : toolbar->actions())
            if (!a->text().isEmpty()) captions << a->text();
        QCOMPARE(captions.size(), 19);
        QCOMPARE(captions.first(), QStringLiteral("Motion"));
        QCOMPARE(captions.last(), QStringLiteral("Preferences"));
        for (QAction* a : toolbar->actions())
            if (!a->text().isEmpty()) QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));

        // Buttons of tools this build has open them; the others are greyed.
        auto button = [&](const QString& caption) {
            for (QAction* a : toolbar->actions())
                if (a->text() == caption) return a;
            // The cast gives both returns the type QAction*; a bare nullptr would leave the
            // lambda's return type undeducible.
            return static_cast<QAction*>(nullptr);
        };
        QVERIFY(button("Projectiles")->isEnabled());
        QVERIFY(button("Circuits")->isEnabled());
        // Passes whether or not the window is registered, as long as button and registry agree;
        // the two tools above must be present.
        QCOMPARE(button("Quadratic")->isEnabled(), WindowRegistry::instance().knows("Quadratic"));
        button("Projectiles")->trigger();
        QVERIFY(WindowRegistry::instance().existing("trajectory"));
        WindowRegistry::instance().existing("trajectory")->close();
    }

    void commandsOfMissingWindowsAreDisabledNotStubs() {
        auto& r = MenuRouter::instance();
        QWidget* main = WindowRegistry::instance().existing("formulaWindow");
        // Enabled states are brought up to date for the main window before they are read below.
        r.refreshEnabled(main);
        QVERIFY(r.action("FileAbout")->isEnabled());
        QVERIFY(r.action("FeaturesShowmainformulawindow")->isEnabled());
        QVERIFY(r.action("InternetGotoMakerSite")->isEnabled());
        // A command is enabled exactly when its window exists in this build.
        struct Row { const char* item; const char* window; };
        const Row rows[] = {{"FeaturesCalculator", "zozevuvuv"}, {"FeaturesCircuits", "zadavezOro"},
                            {"FeaturesProjectiles", "trajectory"}, {"FilePreferences", "prefs"},
                            {"FeaturesQuadratic", "Quadratic"}};
        for (const Row& row : rows)
            QCOMPARE(r.action(row.item)->isEnabled(), WindowRegistry::instance().knows(row.window));
    }

    void shortcutsReachTheirCommands() {
        QWidget* main = WindowRegistry::instance().existing("formulaWindow");
        main->activateWindow();
        // Qt delivers shortcuts by the active window, so the key press has to wait until this one
        // is active.
        QVERIFY(QTest::qWaitForWindowActive(main));
        MenuRouter::instance().refreshEnabled(main);
        QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier);  // Circuit Simulator, not Save
        QWidget* circuits = WindowRegistry::instance().existing("zadavezOro");
        QVERIFY(circuits && circuits->isVisible());
        circuits->close();
        // Carries out any pending deleteLater() now, for all receivers, so that the closed window
        // does not linger into the next slot.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void linksOpenOverHttps() {
        // Dropping addresses collected earlier makes the count of 2 and the indexes below refer to
        // these two commands alone.
        services.urls.clear();
        QVERIFY(MenuRouter::instance().dispatch("PrintableReferenceSheetsLinksEnergy"));
        QVERIFY(MenuRouter::instance().dispatch("InternetEmailSupport"));
        QCOMPARE(services.urls.size(), 2);
        QVERIFY(services.urls[0].startsWith("https://"));
        QVERIFY(services.urls[0].endsWith("/orrimax/pdfs/Energy.pdf"));
        QVERIFY(services.urls[1].startsWith("mailto:"));
    }

    void aboutBoxShowsItsTextsAndHiddenTouches() {
        QVERIFY(MenuRouter::instance().dispatch("FileAbout"));
        auto* about = qobject_cast<AboutWindow*>(WindowRegistry::instance().existing("aboutwindow"));
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->findChild<QLabel*>("Label1")->text(), QStringLiteral("Orrimax"));
        QCOMPARE(about->findChild<QLabel*>("Label2")->text(), QStringLiteral("Version 9.2"));
        QCOMPARE(about->content()->size(), QSize(228, 240));
        // The canvas is centred across the content: 64 + 100 + 64 = 228.
        QCOMPARE(about->findChild<QWidget*>("Canvas1")->geometry(), QRect(64, 20, 100, 100));

        services.messages.clear();
        QTest::mouseClick(about->findChild<QLabel*>("Label2"), Qt::LeftButton);
        QTest::mouseClick(about->findChild<QLabel*>("Label2"), Qt::LeftButton);
        QTest::mouseClick(about->findChild<QLabel*>("Label1"), Qt::LeftButton);  // does nothing
        QTest::mouseClick(about->findChild<QWidget*>("Canvas1"), Qt::LeftButton);
        // Four clicks give three messages: two from Label2, none from Label1 and one from the
        // canvas. A message from Label1 would make it four and shift the canvas text away from
        // index 2.
        QCOMPARE(services.messages.size(), 3);
        QCOMPARE(services.messages[0], QStringLiteral("Built on 2022-12-30 09:37:21"));
        QCOMPARE(services.messages[1], services.messages[0]);
        QVERIFY(services.messages[2].contains("15 April 1726"));
        // Looks for an apostrophe with at least 24 spaces directly before it, so collapsed
        // whitespace would fail here.
        QVERIFY(services.messages[2].contains(QString(24, ' ') + "'"));
        QVERIFY(!services.messages[2].endsWith('.'));

        // About again reuses the box; Close Window closes only it.
        QVERIFY(MenuRouter::instance().dispatch("FileAbout"));
        // Comparing pointers shows that it is the same object, not a new box with the same
        // contents.
        QCOMPARE(WindowRegistry::instance().existing("aboutwindow"), about);
        // The box is passed as the window to act on; the last check shows that the main window
        // stays registered.
        QVERIFY(MenuRouter::instance().dispatch("FileCloseWindow", -1, about));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WindowRegistry::instance().existing("aboutwindow"));
        QVERIFY(WindowRegistry::instance().existing("formulaWindow"));
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output is included after it,
// where the full definition is visible.
QTEST_MAIN(AppShellTest)
#include "app_shell_test.moc"
