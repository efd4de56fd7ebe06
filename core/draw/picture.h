#pragma once
// A picture as a list of drawing primitives, for every tool that draws a graph
// or a scene: origin top left, y downward, every coordinate in double
// precision (pixels). The drawing colour and pen width are state of the
// picture, in force from one call to the next; a new picture starts with black
// and pen width 1. Texts are set between the shapes, each after the shapes
// drawn before it. A window paints the picture with platform/graph_canvas.h.
#include <cstddef>
#include <string>
#include <vector>

#include "core/colour/rgb.h"

namespace orrimax::draw {

enum class Op { FillRect, StrokeRect, Line, FillOval, StrokeOval };

struct Point {
    double x = 0, y = 0;
};

struct Size {
    double w = 0, h = 0;
};

// A line runs from `from` to `to`; a rectangle or oval has its bounding box's
// top-left corner at `from` and is `size` big (its `to` is unused).
struct Item {
    Op op;
    Rgb color;
    double penWidth;
    Point from;
    Point to;
    Size size;
};

// A text with its baseline starting at `at`, or, when centred, with its middle
// on `at`, turned by `rotation` radians (clockwise, as y runs downward). A
// centred text longer than twice the room between its point and the top edge
// is set smaller, down to 6 px. Drawn after the first `after` items.
struct Text {
    std::string text;
    Point at;
    double size = 12;  // pixels
    Rgb colour;
    double rotation = 0;
    bool centred = false;
    std::size_t after = 0;
};

class Picture {
public:
    Picture(double width = 500, double height = 500) : width_(width), height_(height) {}

    double width() const { return width_; }
    double height() const { return height_; }
    const std::vector<Item>& items() const { return items_; }
    const std::vector<Text>& texts() const { return texts_; }
    Rgb color() const { return color_; }
    double penWidth() const { return pen_; }

    void setColor(Rgb c) { color_ = c; }
    void setPenWidth(double w) { pen_ = w; }
    // Shapes with a coordinate that is not finite, or lying wholly far outside
    // the picture, are left out.
    void fillRect(double x, double y, double w, double h);
    void strokeRect(double x, double y, double w, double h);
    void fillOval(double x, double y, double w, double h);
    void strokeOval(double x, double y, double w, double h);
    // Lines with an end that is not a number are left out; lines reaching far
    // outside the picture are cut to a margin around it, so no renderer meets
    // coordinates it cannot hold.
    void line(double x1, double y1, double x2, double y2);
    // A text in its own colour (the drawing colour is left as it is); left out
    // where its point is not finite.
    void text(std::string s, double x, double y, double size, Rgb colour, double rotation = 0, bool centred = false);

private:
    void shape(Op op, double x, double y, double w, double h);

    double width_, height_;
    Rgb color_{0, 0, 0};
    double pen_ = 1;
    std::vector<Item> items_;
    std::vector<Text> texts_;
};

}  // namespace orrimax::draw
