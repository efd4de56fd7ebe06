// A tool window whose content is larger than the screen scrolls it: the
// field the window opens in keeps the keyboard once the content has moved
// into the scroll area, as it has where the window fits; and it scrolls only
// the way the content does not fit, a scroll bar taking no part of the
// content from view the other way.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "platform/tool_window.h"

using namespace orrimax;

namespace {

// A window of the given content size with two fields; the second one is
// where it opens, as a window that places its focus while it is built.
class TwoFields : public ToolWindow {
public:
    explicit TwoFields(QSize size) : ToolWindow("twoFieldsWindow") {
        setContentSize(size.width(), size.height(), true);
        first = new QLineEdit(content());
        first->setObjectName(QStringLiteral("first"));
        first->setGeometry(10, 10, 80, 22);
        opening = new QLineEdit(QStringLiteral("10"), content());
        opening->setObjectName(QStringLiteral("opening"));
        opening->setGeometry(10, 40, 80, 22);
        opening->setFocus();
    }
    QLineEdit* first;
    QLineEdit* opening;
};

struct ContentSize {
    const char* name;
    double widthScreens, heightScreens;  // the content's size in screens
    bool scrolls;
    bool scrollsAcross, scrollsDown;
};

class OpeningFocus : public ::testing::TestWithParam<ContentSize> {};

}  // namespace

TEST_P(OpeningFocus, TheOpeningFieldKeepsTheKeyboard) {
    const ContentSize c = GetParam();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    TwoFields w(QSize(static_cast<int>(screen.width() * c.widthScreens), static_cast<int>(screen.height() * c.heightScreens)));
    w.show();
    w.activateWindow();
    for (int i = 0; i < 100 && !w.isActiveWindow(); ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());
    EXPECT_EQ(w.scrollsContent(), c.scrolls);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(w.opening))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
}

// Which ways the window's content scrolls: none where it is all in view.
QSize scrollRange(const ToolWindow& w) {
    const auto* area = qobject_cast<const QScrollArea*>(w.centralWidget());
    if (!area) return {};
    return {area->horizontalScrollBar()->maximum(), area->verticalScrollBar()->maximum()};
}

TEST_P(OpeningFocus, ScrollsOnlyWhereTheContentDoesNotFit) {
    const ContentSize c = GetParam();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize content(static_cast<int>(screen.width() * c.widthScreens), static_cast<int>(screen.height() * c.heightScreens));
    TwoFields w(content);
    w.show();
    QCoreApplication::sendPostedEvents();
    QSize range = scrollRange(w);
    EXPECT_EQ(range.width() > 0, c.scrollsAcross) << range.width();
    EXPECT_EQ(range.height() > 0, c.scrollsDown) << range.height();
    // Again once the window sets its content's size anew while open.
    w.setContentSize(content.width(), content.height(), true);
    QCoreApplication::sendPostedEvents();
    range = scrollRange(w);
    EXPECT_EQ(range.width() > 0, c.scrollsAcross) << range.width();
    EXPECT_EQ(range.height() > 0, c.scrollsDown) << range.height();
}

INSTANTIATE_TEST_SUITE_P(Table, OpeningFocus,
                         ::testing::Values(ContentSize{"fits", 0.5, 0.5, false, false, false},
                                           ContentSize{"tooWide", 1.3, 0.4, true, true, false},
                                           ContentSize{"tooHigh", 0.4, 1.3, true, false, true},
                                           ContentSize{"tooLargeBothWays", 1.5, 1.5, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });
