/*
 * Checks that the registry builds a window when it is first asked for, hands out the same one
 * afterwards, and builds anew once it has been closed. Every test runs with Probe set to hide and
 * to close on the close command. The count in built and the text in the field tell a kept window
 * from a rebuilt one.
 */
#include "platform/window_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "platform/menu_router.h"
#include "platform/tool_window.h"

using namespace orrimax;

namespace {

// A window with one field, to see whether state survives.
class Probe : public ToolWindow {
public:
    explicit Probe(bool hides) : ToolWindow("probeWindow") {
        field = new QLineEdit(content());
        field->setText("default");
        setCloseWindowHides(hides);
    }
    QLineEdit* field;
};

// Counts runs of the builder registered in SetUp, which resets it for each test.
int built = 0;

struct RegistryFixture : ::testing::TestWithParam<bool> {
    void SetUp() override {
        built = 0;
        // The builder captures nothing: GetParam() is static and is read when a window is built,
        // so it must run inside a test.
        WindowRegistry::instance().add("probeWindow", [] {
            ++built;
            return new Probe(GetParam());
        });
    }
    // The registry outlives each test, so its windows are closed here; the first test relies on
    // finding none.
    void TearDown() override { WindowRegistry::instance().closeAll(); }
};

}  // namespace

TEST_P(RegistryFixture, OneLazyInstancePerName) {
    auto& r = WindowRegistry::instance();
    EXPECT_EQ(r.existing("probeWindow"), nullptr);
    QWidget* a = r.show("probeWindow");
    QWidget* b = r.show("probeWindow");
    EXPECT_EQ(a, b);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(r.get("noSuchWindow"), nullptr);
}

TEST_P(RegistryFixture, CloseWindowHidesOrClosesAsTheWindowSays) {
    const bool hides = GetParam();
    auto& r = WindowRegistry::instance();
    auto* w = r.get<Probe>("probeWindow");
    w->show();
    w->field->setText("typed");
    MenuRouter::instance().dispatch("FileCloseWindow", -1, w);
    // Carries out pending deleteLater calls, as no event loop runs here. If the window closes, w
    // may dangle from now on, so only the hiding branch compares it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* again = r.get<Probe>("probeWindow");
    if (hides) {
        EXPECT_EQ(again, w);
        EXPECT_EQ(again->field->text(), "typed");  // a hidden window keeps its state
        EXPECT_EQ(built, 1);
    } else {
        EXPECT_EQ(again->field->text(), "default");  // a closed one is built anew
        EXPECT_EQ(built, 2);
    }
}

// Expects the same for both parameters: close() ends even a window whose close command hides it.
TEST_P(RegistryFixture, TheCloseBoxAlwaysCloses) {
    auto& r = WindowRegistry::instance();
    auto* w = r.get<Probe>("probeWindow");
    w->show();
    w->field->setText("typed");
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.existing("probeWindow"), nullptr);
    EXPECT_EQ(r.get<Probe>("probeWindow")->field->text(), "default");
}

// A command that names a minimised window brings it back as it was before:
// restored, or maximised if it was maximised, and in front.
TEST_P(RegistryFixture, NamingAMinimisedWindowRestoresIt) {
    struct Case {
        const char* name;
        Qt::WindowStates before;
        Qt::WindowStates after;
    };
    // Only the minimised bit may go: minimised plus maximised becomes maximised, not the plain
    // state.
    const Case cases[] = {
        {"minimised", Qt::WindowMinimized, Qt::WindowNoState},
        {"minimised from maximised", Qt::WindowMinimized | Qt::WindowMaximized, Qt::WindowMaximized},
        {"not minimised", Qt::WindowNoState, Qt::WindowNoState},
    };
    auto& r = WindowRegistry::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = r.get("probeWindow");
        w->show();
        w->setWindowState(c.before);
        EXPECT_EQ(r.show("probeWindow"), w);
        // The active bit is masked out because the cases do not list it.
        EXPECT_EQ(w->windowState() & ~Qt::WindowActive, c.after);
        EXPECT_TRUE(w->isVisible());
        r.closeAll();
    }
}

// The parameter is Probe's hides, so false runs under the name Closes and true under Hides.
INSTANTIATE_TEST_SUITE_P(CloseWindow, RegistryFixture, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hides" : "Closes"; });
