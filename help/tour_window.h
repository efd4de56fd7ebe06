#pragma once
// The first-run tour: five pages, each passed with the Next button once its
// "Got it!" box is ticked; the last page's Close hides the tour. The page
// shown survives switching to other windows and back.
#include "core/help/tour.h"
#include "platform/tool_window.h"

class QCheckBox;
class QPushButton;
class QStackedWidget;

namespace orrimax::help {

inline constexpr int kTourWidth = 660;
inline constexpr int kTourHeight = 223;

class TourWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TourWindow(QWidget* parent = nullptr);

    QPushButton* nextButton() const { return next_; }
    QPushButton* shortcutsButton() const { return shortcuts_; }
    QCheckBox* gotIt() const { return gotIt_; }
    QStackedWidget* pages() const { return pages_; }
    int page() const { return model_.page(); }

protected:
    // Return and Enter act as the default Next button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPage(int index);
    void advance();
    void sync();

    TourModel model_;
    QPushButton* next_;
    QStackedWidget* pages_;
    QPushButton* shortcuts_ = nullptr;
    QCheckBox* gotIt_;
};

}  // namespace orrimax::help
