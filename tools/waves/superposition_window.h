#pragma once
// The wave superposition window ("superposition", titled "Superposition"):
// a two-page panel (the plot with its time scale and zoom strip; an
// information page), three wave groups of amplitude, frequency and phase
// inputs with an include box, the show row and the page button.
// A slider writes its field's text; a field's change stores its value in the
// wave state and the plot is rebuilt from the whole state.
#include <QHash>
#include <array>

#include "core/waves/superposition.h"
#include "core/waves/superposition_inputs.h"
#include "platform/control_set.h"
#include "platform/tool_window.h"

class QLineEdit;
class QSlider;
class QStackedWidget;
class QPushButton;

namespace orrimax::waves {

class SuperpositionWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit SuperpositionWindow(QWidget* parent = nullptr);

    const SuperpositionState& state() const { return state_; }
    const SuperpositionPlot& plot() const { return plot_; }
    // The control of that name (the layout's name, "ff1", "Slider9"), or nullptr.
    QWidget* control(const QString& name) const { return controls_.find(name); }

private:
    void buildGraphPage(QWidget* page);
    void buildInfoPage(QWidget* page);
    void buildWaveGroups();
    void buildShowRow();
    void connectControls();
    template <class W>
    W* add(QWidget* parent, const char* name, const QRect& inWindow);

    void replot();
    void switchPage();

    SuperpositionState state_;
    SuperpositionPlot plot_;
    ControlSet controls_;
    QStackedWidget* pages_ = nullptr;
    QPushButton* pageButton_ = nullptr;
    std::array<QSlider*, 6> rangedSliders_{};
};

}  // namespace orrimax::waves
