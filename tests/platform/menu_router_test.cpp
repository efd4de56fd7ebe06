#include "platform/menu_router.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "platform/tool_window.h"

using namespace orrimax;

namespace {

// A window and the application object each bind handlers; records who ran.
struct RouterFixture : ::testing::Test {
    MenuRouter& router = MenuRouter::instance();
    QStringList ran;
    void SetUp() override {
        router.appHandlers().bind("FeaturesOrbits", [this](int) { ran << "app:orbits"; return true; });
        router.appHandlers().bind("FileAbout", [this](int) { ran << "app:about"; return true; });
    }
    void TearDown() override {
        router.appHandlers().unbind("FeaturesOrbits");
        router.appHandlers().unbind("FileAbout");
    }
};

}  // namespace

TEST_F(RouterFixture, FrontWindowIsAskedFirstThenTheApplication) {
    ToolWindow w("probe");
    w.bindMenu("FileAbout", [this](int) { ran << "window:about-declined"; return false; });
    w.bindMenu("SelectEquationField", [this](int i) { ran << QString("window:field%1").arg(i); return true; });

    EXPECT_TRUE(router.dispatch("SelectEquationField", 3, &w));
    EXPECT_TRUE(router.dispatch("FileAbout", -1, &w));      // window declines, application handles
    EXPECT_TRUE(router.dispatch("FeaturesOrbits", -1, &w)); // window binds nothing, application handles
    EXPECT_FALSE(router.dispatch("ModeLiveCalculation", -1, &w));  // nobody binds it
    EXPECT_EQ(ran, (QStringList{"window:field3", "window:about-declined", "app:about", "app:orbits"}));
}

TEST_F(RouterFixture, EntriesAreEnabledWhileAHandlerIsBound) {
    ToolWindow w("probe");
    router.refreshEnabled(&w);
    EXPECT_TRUE(router.action("FeaturesOrbits")->isEnabled());
    EXPECT_TRUE(router.action("FileCloseWindow")->isEnabled());  // every tool window closes
    EXPECT_FALSE(router.action("ModeLiveCalculation")->isEnabled());
    EXPECT_FALSE(router.action("SelectEquationField", 0)->isEnabled());
    EXPECT_FALSE(router.action("FeaturesQuadratic")->isEnabled());  // no handler: greyed, not a stub

    w.bindMenu("SelectIncrementSlider", [](int) { return true; });
    router.refreshEnabled(&w);
    EXPECT_TRUE(router.action("SelectIncrementSlider", 1)->isEnabled());
    EXPECT_FALSE(router.action("SelectDecrementSlider")->isEnabled());
}

TEST_F(RouterFixture, IndexedEntriesReportTheirIndexWhenTriggered) {
    ToolWindow w("probe");
    int seen = -99;
    w.bindMenu("SelectIncrementSlider", [&](int i) { seen = i; return true; });
    // As the user chooses it: the menu action, with the window in front.
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_EQ(MenuRouter::frontWindow(), &w);
    router.refreshEnabled(&w);
    QAction* entry = router.action("SelectIncrementSlider", 1);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(seen, 1);
}

TEST(MenuBar, EveryWindowCarriesTheSameActions) {
    ToolWindow a("a"), b("b");
    auto titles = [](QMenuBar* bar) {
        QStringList t;
        for (QAction* act : bar->actions()) t << act->text();
        return t;
    };
    EXPECT_EQ(titles(a.menuBar()), (QStringList{"&File", "&Edit", "Select", "Features", "Mode", "Internet", "Help"}));
    QAction* close = MenuRouter::instance().action("FileCloseWindow");
    auto* fileA = a.menuBar()->findChild<QMenu*>("FileMenu");
    auto* fileB = b.menuBar()->findChild<QMenu*>("FileMenu");
    ASSERT_TRUE(fileA && fileB);
    EXPECT_TRUE(fileA->actions().contains(close));
    EXPECT_TRUE(fileB->actions().contains(close));

    // A caption set once shows on every bar.
    MenuRouter::instance().setCaption("selectmenu", "Solve");
    EXPECT_EQ(a.menuBar()->findChild<QMenu*>("selectmenu")->title(), "Solve");
    EXPECT_EQ(b.menuBar()->findChild<QMenu*>("selectmenu")->title(), "Solve");
    MenuRouter::instance().setCaption("selectmenu", "Select");
}

// Windows built and closed all day: the router keeps the menus of the bars
// still open, not an entry for every bar there ever was.
TEST(MenuBar, MenusOfClosedWindowsAreLetGo) {
    auto& r = MenuRouter::instance();
    const auto liveMenus = [](const char* name) {
        qsizetype n = 0;
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<QMenu*>(w) && w->objectName() == QLatin1String(name)) ++n;
        return n;
    };
    for (int i = 0; i < 50; ++i) ToolWindow("passing");
    ToolWindow open("open");
    for (const char* name : {"FileMenu", "InternetPrintableReferenceSheetsLinks"}) {
        const QList<QMenu*> held = r.menus(QString::fromLatin1(name));
        EXPECT_EQ(held.size(), liveMenus(name)) << name;
        EXPECT_FALSE(held.contains(nullptr)) << name;
        EXPECT_TRUE(held.contains(open.menuBar()->findChild<QMenu*>(QString::fromLatin1(name)))) << name;
    }
}

// One key, one command: the entry the shared key never reaches shows no shortcut.
TEST(MenuBar, SharedShortcutReachesOneEntryAndOnlyItShowsIt) {
    auto& r = MenuRouter::instance();
    QAction* calc = r.action("FeaturesCalculator");
    QAction* optics = r.action("FeaturesOptics");
    EXPECT_EQ(calc->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_TRUE(optics->shortcut().isEmpty());
    EXPECT_EQ(optics->text(), "Optics");
    EXPECT_EQ(r.caption("FeaturesOptics"), "Optics");
    EXPECT_EQ(r.action("DeleteFields")->shortcut(), QKeySequence("Ctrl+Alt+D"));
    EXPECT_EQ(r.action("HelpHelp")->shortcut(), QKeySequence("Ctrl+Shift+H"));
}

// The Edit menu on a text view the user may read but not change (the update
// notice's release notes), or a field set to be read only: copying and
// selecting work, the changing entries are greyed and, chosen all the same,
// leave the text as it is (Delete on a read-only field took its selection).
// An editable view or field beside it is edited as before.
TEST(EditEntries, ReadOnlyTextIsCopiedButNotChanged) {
    struct Row {
        const char* entry;
        bool enabledReadOnly;
        const char* textAfterReadOnly;  // the whole text was selected first
        const char* textAfterEditable;
    };
    const Row rows[] = {
        {"EditUndo", false, "Release notes", "Release notes"},  // nothing typed to undo
        {"EditCut", false, "Release notes", ""},
        {"EditCopy", true, "Release notes", "Release notes"},
        {"EditPaste", false, "Release notes", "pasted"},
        {"EditClear", false, "Release notes", ""},
        {"EditSelectAll", true, "Release notes", "Release notes"},
    };
    auto& r = MenuRouter::instance();
    for (const Row& row : rows) {
        for (const bool readOnly : {true, false}) {
            for (const char* kind : {"rich text view", "plain text view", "field"}) {
                SCOPED_TRACE(std::string(row.entry) + (readOnly ? " read-only " : " editable ") + kind);
                const bool plain = std::string(kind) == "plain text view";
                const bool field = std::string(kind) == "field";
                ToolWindow w("probe");
                QWidget* view = nullptr;
                if (field) {
                    auto* e = new QLineEdit(w.content());
                    e->setText("Release notes");
                    e->setReadOnly(readOnly);
                    e->selectAll();
                    view = e;
                } else if (plain) {
                    auto* e = new QPlainTextEdit(w.content());
                    e->setPlainText("Release notes");
                    e->setReadOnly(readOnly);
                    e->selectAll();
                    view = e;
                } else {
                    auto* e = readOnly ? new QTextBrowser(w.content()) : new QTextEdit(w.content());
                    e->setPlainText("Release notes");
                    e->selectAll();
                    view = e;
                }
                w.show();
                QApplication::setActiveWindow(&w);
                view->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), view);
                r.refreshEnabled(&w);
                QApplication::clipboard()->setText("pasted");
                QAction* a = r.action(row.entry);
                ASSERT_NE(a, nullptr);
                EXPECT_EQ(a->isEnabled(), readOnly ? row.enabledReadOnly : true);
                a->setEnabled(true);  // chosen all the same
                a->trigger();
                const QString text = field   ? static_cast<QLineEdit*>(view)->text()
                                     : plain ? static_cast<QPlainTextEdit*>(view)->toPlainText()
                                             : static_cast<QTextEdit*>(view)->toPlainText();
                EXPECT_EQ(text, QString(readOnly ? row.textAfterReadOnly : row.textAfterEditable));
                if (QString(row.entry) == "EditCopy") {
                    EXPECT_EQ(QApplication::clipboard()->text(), "Release notes");
                }
            }
        }
    }
}

// The Edit menu on the text of an editable combo box (the oscillations' zoom,
// the periodic table's Quick Search) acts on that text as on a field's; a pop-up
// menu offers no text, and the entries stay greyed over it.
TEST(EditEntries, EditableComboBoxTextIsEdited) {
    struct Row {
        const char* entry;
        const char* textAfter;  // the whole text was selected first
        const char* clipboardAfter;
    };
    const Row rows[] = {
        {"EditUndo", "2.5", "pasted"},  // nothing typed to undo
        {"EditCut", "", "2.5"},
        {"EditCopy", "2.5", "2.5"},
        {"EditPaste", "pasted", "pasted"},
        {"EditClear", "", "pasted"},
        {"EditSelectAll", "2.5", "pasted"},
    };
    auto& r = MenuRouter::instance();
    for (const Row& row : rows) {
        for (const bool editable : {true, false}) {
            SCOPED_TRACE(std::string(row.entry) + (editable ? " editable" : " pop-up"));
            ToolWindow w("probe");
            auto* combo = new QComboBox(w.content());
            combo->setEditable(editable);
            combo->addItem("2.5");
            w.show();
            QApplication::setActiveWindow(&w);
            combo->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), combo);
            if (editable) combo->lineEdit()->selectAll();
            r.refreshEnabled(&w);
            QApplication::clipboard()->setText("pasted");
            QAction* a = r.action(row.entry);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->isEnabled(), editable);
            if (!editable) continue;
            a->trigger();
            EXPECT_EQ(combo->currentText(), QString(row.textAfter));
            EXPECT_EQ(QApplication::clipboard()->text(), QString(row.clipboardAfter));
            if (QString(row.entry) == "EditSelectAll") {
                EXPECT_EQ(combo->lineEdit()->selectedText(), "2.5");
            }
        }
    }
}

// Edit > Delete removes the selection of a field and nothing else: with no
// selection the text stays as typed, wherever the caret stands.
TEST(EditEntries, DeleteRemovesOnlyTheSelection) {
    struct Row {
        int start, length;  // the selection; length 0 is a caret at start
        const char* textAfter;
    };
    const Row rows[] = {
        {0, 0, "12.5"}, {2, 0, "12.5"}, {4, 0, "12.5"},  // a caret only
        {1, 2, "15"},   {0, 4, ""},     {3, 1, "12."},
    };
    auto& r = MenuRouter::instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "selection " << row.start << "+" << row.length);
        ToolWindow w("probe");
        auto* field = new QLineEdit("12.5", w.content());
        w.show();
        QApplication::setActiveWindow(&w);
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
        if (row.length > 0) field->setSelection(row.start, row.length);
        else field->setCursorPosition(row.start);
        r.refreshEnabled(&w);
        QAction* a = r.action("EditClear");
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        EXPECT_EQ(field->text(), QString(row.textAfter));
    }
}
