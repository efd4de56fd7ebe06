#pragma once
// The ZizIziz window: how many values (1 to 20), one row per measured value,
// the accepted value, each value's difference from the average and percent
// error, and below the average, the sample standard deviation and the
// overall percent error. The sheet (core/lab/ziz_sheet.h) holds the state.
#include "core/lab/ziz_sheet.h"
#include "platform/tool_window.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace orrimax::lab {

class LabList;

class LabReportWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit LabReportWindow(QWidget* parent = nullptr);

    const ZizSheet& sheet() const { return sheet_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void countChosen(int index);
    void showRows();
    void showResults();

    ZizSheet sheet_;
    LabList* list_ = nullptr;
    QComboBox* count_ = nullptr;
    QLineEdit* accepted_ = nullptr;
    QTableWidget* results_ = nullptr;
    std::vector<QWidget*> stretched_;  // controls that follow the window's width
};

}  // namespace orrimax::lab
