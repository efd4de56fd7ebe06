// A tool window whose content is larger than the screen scrolls it: the
// field the window opens in keeps the keyboard once the content has moved
// into the scroll area, as it has where the window fits.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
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

INSTANTIATE_TEST_SUITE_P(Table, OpeningFocus,
                         ::testing::Values(ContentSize{"fits", 0.5, 0.5, false}, ContentSize{"tooWide", 1.3, 0.4, true},
                                           ContentSize{"tooHigh", 0.4, 1.3, true},
                                           ContentSize{"tooLargeBothWays", 1.5, 1.5, true}),
                         [](const auto& info) { return std::string(info.param.name); });
