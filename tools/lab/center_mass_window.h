#pragma once
// The centre-of-mass window ("Center of Mass for a System of Particles"):
// 24 rows of mass (kg) and position (m), the formula picture and the centre
// of mass, recomputed at every change of a mass or position text. The model
// (core/lab/center_of_mass.h) holds the parsed values.
#include "core/lab/center_of_mass.h"
#include "platform/tool_window.h"

class QLabel;

namespace orrimax::lab {

class LabList;

class CenterMassWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit CenterMassWindow(QWidget* parent = nullptr);

    const CenterOfMass& model() const { return model_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rowEdited(int row, int column, const QString& text);

    CenterOfMass model_;
    LabList* list_ = nullptr;
    QLabel* result_ = nullptr;
    std::vector<QWidget*> stretched_;
};

}  // namespace orrimax::lab
