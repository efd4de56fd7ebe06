#pragma once
// The number bin ("traywindow", titled "Number Bin"): a field and Insert
// Value to keep a number for the rest of the run, the kept numbers newest
// first in a striped two-column list, a click on a row copying its number to
// the clipboard and into the field under the list (the list's copy command
// copies the same value, never the row's number; a pointer that slips on to
// another row before the button comes up leaves the row it was pressed on
// selected), and Clear List. The list
// is the model's (core/calculator/number_bin.h); the numbers themselves live
// in the store the window is given, which outlives it.
#include <vector>

#include "core/calculator/number_bin.h"
#include "tools/calculator/number_bin_list.h"
#include "platform/tool_window.h"

class QLabel;
class QLineEdit;
class QTableView;

namespace orrimax::calculator {

class NumberBinWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit NumberBinWindow(std::vector<float>& store, QWidget* parent = nullptr);

    const NumberBin& model() const { return bin_; }
    QWidget* control(const QString& name) const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void insertValue();
    void clearList();
    void clicked(int row);

    NumberBin bin_;
    QLineEdit* newValue_ = nullptr;
    QLineEdit* valueField_ = nullptr;
    QLabel* rowLabel_ = nullptr;
    NumberBinList* rows_ = nullptr;
    QTableView* list_ = nullptr;
};

}  // namespace orrimax::calculator
