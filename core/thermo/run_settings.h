#pragma once
// The run's settings as the window's controls hold them: the mode chooser and
// its Previous/Next buttons, the contact field, the time-increment slider, the
// graph span field and the graph chooser with its Previous/Next buttons. Each
// value follows its control at once; nothing resets a value behind a control
// that shows another.
#include <string>
#include <string_view>
#include <utility>

#include "core/thermo/heat_exchange.h"

namespace orrimax::thermo {

inline constexpr int kSliderMinimum = 1;
inline constexpr int kSliderMaximum = 50;
inline constexpr int kSliderStart = 5;

class RunSettings {
public:
    // Mode chooser: row 0 "Infinite Heat Bath", row 1 "Finite Systems".
    int modeRow() const { return modeRow_; }
    Mode mode() const { return modeRow_ == 1 ? Mode::Finite : Mode::Bath; }
    void chooseMode(int row);
    // The buttons follow their own clicks: Next selects "Finite Systems" and
    // greys itself, Previous selects "Infinite Heat Bath" and greys itself.
    void modeNext();
    void modePrevious();
    bool modeNextEnabled() const { return modeNextEnabled_; }
    bool modePreviousEnabled() const { return !modeNextEnabled_; }
    // The titles of the two boxes of the set-up diagram.
    std::string_view titleA() const;
    std::string_view titleB() const;

    // Contact area, m².
    const std::string& contactText() const { return contactText_; }
    void editContact(std::string text) { contactText_ = std::move(text); }
    float contactArea() const;

    // Time increment: the slider's value / 50 s, shown as "( .1 s )".
    int sliderValue() const { return sliderValue_; }
    void moveSlider(int value);
    float timeIncrement() const;
    const std::string& incrementLabel() const { return incrementLabel_; }

    // Graph time span, s.
    const std::string& spanText() const { return spanText_; }
    void editSpan(std::string text) { spanText_ = std::move(text); }
    float span() const;

    // Graph chooser: row 0 temperature, row 1 entropy.
    int graphRow() const { return graphRow_; }
    void chooseGraph(int row);
    void graphNext();
    void graphPrevious();

private:
    int modeRow_ = 0;
    int modeStep_ = 0;
    bool modeNextEnabled_ = true;
    std::string contactText_ = "0.15";
    int sliderValue_ = kSliderStart;
    std::string incrementLabel_ = "(0.10 s)";
    std::string spanText_ = "750";
    int graphRow_ = 0;
    int graphStep_ = 0;
};

}  // namespace orrimax::thermo
