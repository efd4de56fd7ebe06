#pragma once
// The main window's frame: toolbar and menus, until the formula window proper lands.
#include "platform/tool_window.h"

namespace orrimax {

class FormulaToolbar;

class FormulaWindowPlaceholder : public ToolWindow {
    Q_OBJECT
public:
    explicit FormulaWindowPlaceholder(QWidget* parent = nullptr);
    FormulaToolbar* toolbar() const { return toolbar_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    FormulaToolbar* toolbar_;
};

}  // namespace orrimax
