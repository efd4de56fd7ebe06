#pragma once
// The relativity help window ("RurudaruzizeZO Help"): a dark title bar over
// three pages (the light clock, the Lorentz transformations with the
// addition of velocities, and gamma with time, mass and length), paged by
// their Back and Next buttons.
#include "platform/tool_window.h"

class QLabel;
class QStackedWidget;

namespace orrimax::relativity {

class RelativityHelp : public ToolWindow {
    Q_OBJECT
public:
    explicit RelativityHelp(QWidget* parent = nullptr);

    // Shows page `page` (0..2) with its title.
    void showPage(int page);
    int currentPage() const;

private:
    QStackedWidget* pages_ = nullptr;
    QLabel* title_ = nullptr;
};

}  // namespace orrimax::relativity
