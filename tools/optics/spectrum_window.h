#pragma once
// The spectrum window ("spectrum", titled "Spectrum"): the picture of the
// electromagnetic spectrum fills the window with an orange marker over the
// slider's position; under the slider stand the band's name, the frequency
// and wavelength read-outs and a small wave whose density follows the slider.
#include <QHash>

#include "core/draw/picture.h"
#include "platform/control_set.h"
#include "platform/tool_window.h"

class QLabel;
class QSlider;

namespace orrimax::optics {

class SpectrumWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit SpectrumWindow(QWidget* parent = nullptr);

    // The position the wave sketch draws: 500 when the window opens, then the slider's.
    int wavePosition() const { return wavePosition_; }
    const draw::Picture& sketch() const { return sketch_; }
    // The control of that name (the layout's name, "slider", "StaticText2"), or nullptr.
    QWidget* control(const QString& name) const { return controls_.find(name); }

private:
    void slid(int position);
    void drawSketch();

    ControlSet controls_;
    QSlider* slider_ = nullptr;
    QWidget* canvas_ = nullptr;
    QWidget* backdrop_ = nullptr;
    int wavePosition_ = 0;
    draw::Picture sketch_{0, 0};
};

}  // namespace orrimax::optics
