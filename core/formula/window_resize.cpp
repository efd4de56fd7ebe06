/*
 * Derives each stretchable control's size or position by subtracting its fixed left or top edge
 * and a margin from the window's size; nothing is clamped, so a window below the minimum can give
 * negative sizes.
 */
#include "core/formula/window_resize.h"

#include "core/numbers/number_text.h"

namespace orrimax::formula {

namespace {
// Layout positions the arithmetic starts from.
constexpr int kTitleBarLeft = 363;
constexpr int kDescriptionLeft = 379;
constexpr int kDescriptionPanelTop = 283;
constexpr int kDescriptionTextLeft = 399;
constexpr int kAbbreviationLeft = 399;
constexpr int kAbbreviationHeight = 108;
constexpr int kSliderStripLeft = 379;
constexpr int kSliderLeft = 785;
constexpr int kPictureFrameLeft = 641;
constexpr int kPictureWidth = 333;
}  // namespace

ResizedGeometry resizedGeometry(int w, int h) {
    ResizedGeometry g{};
    g.listHeight = h;
    g.titleBarWidth = w - kTitleBarLeft;
    g.descriptionHeaderWidth = w - kDescriptionLeft - 22;
    g.descriptionPanelWidth = w - kDescriptionLeft - 22;
    g.descriptionPanelHeight = h - kDescriptionPanelTop - 22;
    g.descriptionTextWidth = w - kDescriptionTextLeft - 30;
    g.abbreviationWidth = w - kAbbreviationLeft - 45;
    g.abbreviationTop = h - kAbbreviationHeight - 30;
    g.sliderStripWidth = w - kSliderStripLeft - 22;
    g.sliderWidth = w - kSliderLeft - 60;
    g.forwardButtonLeft = w - 55;
    g.pictureFrameWidth = w - kPictureFrameLeft - 25;
    // Needs pictureFrameWidth from the line above. At w = 1040 the frame is 374 wide, half the
    // spare 41 is 20.5, cut to 20, so the picture starts at 661.
    g.pictureLeft = truncToInt32(0.5 * (g.pictureFrameWidth - kPictureWidth)) + kPictureFrameLeft;
    return g;
}

}  // namespace orrimax::formula
