#pragma once
// How the formula window's stretchable controls follow its content size
// W × H (at least 1040 × 594). Left and top edges are the layout's; the
// lists take the full height although they start 27 below the top, and the
// equation picture stays centred in its frame with the odd pixel to the
// right. All values in whole pixels.
namespace orrimax::formula {

struct ResizedGeometry {
    int listHeight;               // topic and equation lists
    int titleBarWidth;            // the header bar carrying the title
    int descriptionHeaderWidth;   // the description's header strip and its square corners
    int descriptionPanelWidth;
    int descriptionPanelHeight;
    int descriptionTextWidth;
    int abbreviationWidth;
    int abbreviationTop;
    int sliderStripWidth;
    int sliderWidth;
    int forwardButtonLeft;
    int pictureFrameWidth;
    int pictureLeft;              // the picture canvas
};

ResizedGeometry resizedGeometry(int width, int height);

}  // namespace orrimax::formula
