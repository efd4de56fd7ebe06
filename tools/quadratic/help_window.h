#pragma once
// The quadratic solver's picture help: a small floating window showing one
// of two help pages, stepped with ">" and "<". It stands on its own: closing
// the solver leaves it open, and painting it never reaches the solver.
#include "core/quadratic/help_pages.h"
#include "platform/tool_window.h"

class QPushButton;

namespace orrimax::quadratic {

class HelpWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    const HelpPages& pages() const { return pages_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage();

    HelpPages pages_;
    QPushButton* next_ = nullptr;
    QPushButton* previous_ = nullptr;
};

}  // namespace orrimax::quadratic
