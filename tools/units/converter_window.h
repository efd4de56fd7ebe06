#pragma once
// The unit converter ("Unit Converter & Data Table"): a list of kinds, the
// chosen kind's units, a value field and the value in every unit of the kind
// (or a reference table); a click on a result copies its value to the
// clipboard. A floating window of fixed size; the state lives in the model.
#include "core/units/converter_model.h"
#include "platform/tool_window.h"

class QLabel;
class QLineEdit;

namespace orrimax::units {

class StripedList;

class ConverterWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ConverterWindow(QWidget* parent = nullptr);

    const ConverterModel& model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kindChosen();
    void unitChosen();
    void valueEdited(const QString& text);
    void resultClicked(int row);
    void render();

    ConverterModel model_;
    StripedList* kinds_ = nullptr;
    StripedList* units_ = nullptr;
    StripedList* results_ = nullptr;
    QLineEdit* value_ = nullptr;
    QLabel* caption_ = nullptr;
    bool rebuilding_ = false;  // the unit list is being refilled by a change of kind
    int captionWidth_ = 0;     // the result list's caption column where the values leave it room
};

}  // namespace orrimax::units
