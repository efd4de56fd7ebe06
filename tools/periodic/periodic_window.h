#pragma once
// The periodic table window ("daveduvov", titled "DaveduvoV"): the table art
// with one invisible cell per element, the hover strip under it and the
// molar-mass panel along the bottom. Controls are built from the control
// table and the placement table; a hover, a press, a typed input or Clear
// goes to the model, and the window writes back what that action changed.
// Close Window hides the window and keeps everything; the close box ends it.
#include <QHash>

#include "core/periodic/periodic_table_model.h"
#include "platform/control_set.h"
#include "platform/tool_window.h"
#include "tools/periodic/control_table.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace orrimax::periodic {

class PeriodicWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit PeriodicWindow(QWidget* parent = nullptr);

    const PeriodicTableModel& model() const { return model_; }
    // The control of that name (the layout's name, "acctotal", "Canvas2"), or nullptr.
    QWidget* control(const QString& name) const { return controls_.find(name); }

private:
    void build();
    QWidget* create(const ControlRow& row, QWidget* parent);
    void buildCells();
    void buildHoverStrip();
    void connectControls();

    void hovered(int number);
    void pressed(int number);
    void cleared();
    void molesTyped(const QString& text);
    void gramsTyped(const QString& text);

    // Writers of what an action changed.
    void showHover();
    void showInfo();
    void showPanel();
    void setField(const char* name, const std::string& text);
    void setLabel(const char* name, const std::string& text);
    void fitRow(QListWidgetItem* item);

    PeriodicTableModel model_;
    ControlSet controls_;
    QListWidget* list_ = nullptr;
};

}  // namespace orrimax::periodic
