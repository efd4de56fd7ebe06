#pragma once
// The superposition window's form: the controls of each wave group and of
// the show row, as rows of names and geometry in window points.
#include <QRect>
#include <array>

#include "core/colour/rgb.h"

namespace orrimax::waves {

struct Place {
    int x, y, w, h;
    QRect rect() const { return QRect(x, y, w, h); }
};

// One wave group: the box, its include box and its three inputs, each a
// caption, a field and a slider, with the unit labels beside them.
struct WaveGroupRow {
    const char* title;
    const char* box;
    Place boxPlace;
    const char* include;
    Place includePlace;
    const char* ampCaption;
    Place ampCaptionPlace;
    const char* ampField;
    Place ampFieldPlace;
    const char* ampSlider;
    Place ampSliderPlace;
    const char* freqCaption;
    Place freqCaptionPlace;
    const char* freqField;
    Place freqFieldPlace;
    const char* freqSlider;
    Place freqSliderPlace;
    int freqPageStep;
    const char* hzLabel;
    Place hzPlace;
    const char* phaseCaption;
    Place phaseCaptionPlace;
    const char* phaseField;
    Place phaseFieldPlace;
    const char* phaseText;
    const char* phaseSlider;
    Place phaseSliderPlace;
    const char* piLabel;
    Place piPlace;
};

inline constexpr std::array<WaveGroupRow, 3> kWaveGroups{{
    {"Wave One", "GroupBox1", {20, 390, 300, 134}, "CheckBox1", {33, 415, 119, 20},
     "StaticText1", {42, 435, 60, 20}, "aamp1", {42, 465, 60, 22}, "Slider1", {42, 498, 60, 16},
     "StaticText2", {113, 435, 61, 20}, "ff1", {114, 465, 60, 22}, "Slider2", {114, 497, 60, 16}, 0,
     "StaticText13", {182, 466, 24, 20},
     "StaticText8", {205, 436, 88, 19}, "ooffset1", {216, 465, 60, 22}, "2", "Slider10", {216, 497, 60, 16},
     "pi1", {282, 466, 24, 20}},
    {"Wave Two", "GroupBox2", {344, 390, 300, 134}, "CheckBox2", {357, 415, 119, 20},
     "StaticText3", {369, 437, 60, 18}, "aamp2", {369, 464, 60, 22}, "Slider3", {369, 497, 60, 16},
     "StaticText4", {441, 435, 60, 20}, "ff2", {441, 464, 60, 22}, "Slider4", {441, 497, 60, 14}, 20,
     "StaticText14", {510, 466, 24, 20},
     "StaticText25", {527, 436, 88, 19}, "ooffset2", {541, 462, 60, 22}, "0", "Slider11", {541, 494, 60, 16},
     "pi2", {607, 463, 24, 20}},
    {"Wave Three", "GroupBox3", {670, 390, 300, 134}, "CheckBox3", {683, 415, 119, 20},
     "StaticText5", {698, 435, 60, 20}, "aamp3", {698, 462, 60, 22}, "Slider5", {698, 495, 60, 13},
     "StaticText6", {770, 435, 60, 20}, "ff3", {770, 463, 60, 22}, "Slider6", {770, 496, 60, 13}, 20,
     "StaticText15", {837, 464, 24, 20},
     "StaticText26", {854, 436, 88, 19}, "ooffset3", {868, 460, 60, 22}, "0", "Slider12", {868, 492, 60, 16},
     "pi3", {934, 461, 24, 20}},
}};

// The show row: a colour key, and the box that shows that curve. The wave
// boxes are numbered from 0; -1 is the overall wave.
struct ShowRow {
    const char* key;
    Place keyPlace;
    Rgb keyColour;
    const char* box;
    Place boxPlace;
    const char* caption;
    int wave;
    bool ticked;
};

inline constexpr std::array<ShowRow, 4> kShowRow{{
    {"Oval1", {22, 554, 15, 15}, {0, 0, 0}, "superwave", {42, 552, 175, 20}, "Show the Overall Wave", -1, true},
    {"Oval2", {250, 554, 15, 15}, {252, 128, 8}, "w1", {271, 552, 175, 20}, "Show Wave One", 0, true},
    {"Oval3", {422, 554, 15, 15}, {15, 127, 254}, "w2", {442, 552, 175, 20}, "Show Wave Two", 1, false},
    {"Oval5", {594, 554, 15, 15}, {16, 127, 1}, "w3", {613, 551, 175, 20}, "Show Wave Three", 2, false},
}};

}  // namespace orrimax::waves
