#pragma once
// The gravity inspector ("Gravitational Inspector"): six inputs, a planet
// pop-up that fills three of them, and three lists recomputed on every edit:
// around the body at a typed distance, at one to ten body radii, and around
// the sun.
#include <QHash>
#include <vector>

#include "platform/tool_window.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace orrimax::gravity {

class GravityWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit GravityWindow(QWidget* parent = nullptr);

    // Reads the six fields and rewrites the three lists.
    void recompute();
    // Writes the chosen body's mass, radius and distance from the sun, then recomputes.
    void applyPreset(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildInputs(QWidget* c);
    void buildBands(QWidget* c);
    void buildLists(QWidget* c);
    QLineEdit* field(const char* name) const;
    void followEdges();

    // A control that keeps its distance to the right (and maybe bottom) edge.
    struct Anchored {
        QWidget* widget;
        QRect base;
        bool bottom;
    };
    std::vector<Anchored> anchored_;
    QHash<QString, QLineEdit*> fields_;
    QComboBox* planetPopup_ = nullptr;
    QTableWidget* gravBox_ = nullptr;
    QTableWidget* calcBox_ = nullptr;
    QTableWidget* gravSunBox_ = nullptr;
};

}  // namespace orrimax::gravity
