#include "core/vectors/board_picture.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/numbers/number_text.h"

namespace orrimax::vectors {
namespace {

constexpr std::array<Rgb, 8> kPalette{{
    {38, 150, 127}, {38, 79, 127}, {191, 79, 53}, {10, 181, 53},
    {4, 160, 245},  {245, 107, 25}, {138, 25, 228}, {189, 137, 81},
}};

struct Painter {
    draw::Picture& pic;
    void colour(Rgb c) { pic.setColor(c); }
    void pen(double w) { pic.setPenWidth(w); }
    void line(double x1, double y1, double x2, double y2) { pic.line(x1, y1, x2, y2); }
    void dot(double x, double y) {
        if (std::isfinite(x) && std::isfinite(y)) pic.fillOval(x - 5, y - 5, 10, 10);
    }
    void text(double x, double y, std::string s, Rgb c, double size = kBoardTextSize) { pic.text(std::move(s), x, y, size, c); }
};

}  // namespace

Rgb vectorColour(int k) { return kPalette[static_cast<std::size_t>(((k - 1) % 8 + 8) % 8)]; }

draw::Picture drawBoard(const VectorBoard& board, const BoardOptions& options, int w, int h,
                       const std::string& unitText) {
    const double W = w, H = h, cx = W / 2, cy = H / 2;
    const double gs = VectorBoard::kGridSpacing;
    const float u = parseNumberF(unitText);
    // The units across the canvas; in double, as a unit length near the top
    // of the float range would make them infinite (and 0 x infinity no number).
    const double xr = (W / gs) * u;
    const double yr = (H / gs) * u;
    const bool headToTail = board.method() == BoardMethod::HeadToTail;
    const double px = cx + board.pointerX(), py = cy + board.pointerY();

    draw::Picture pic(W, H);
    Painter p{pic};
    p.colour(kBoardBackground);
    pic.fillRect(0, 0, W, H);

    // Grid; the centre lines are left to the axes.
    p.colour(kBoardGrid);
    p.pen(1);
    for (int i = 1; i <= static_cast<int>(std::ceil(W / gs)); ++i) {
        p.line(cx + i * gs, 0, cx + i * gs, H);
        p.line(cx - i * gs, 0, cx - i * gs, H);
    }
    for (int i = 1; i <= static_cast<int>(std::ceil(H / gs)); ++i) {
        p.line(0, cy + i * gs, W, cy + i * gs);
        p.line(0, cy - i * gs, W, cy - i * gs);
    }

    // Stored vectors.
    p.pen(3);
    const int n = board.count();
    for (int i = 1; i <= n; ++i) {
        const BoardHead s = board.start(i);
        const BoardHead hd = board.head(i);
        const float hx = static_cast<float>(cx + hd.x), hy = static_cast<float>(cy + hd.y);
        const Rgb c = vectorColour(i);
        p.colour(c);
        p.line(static_cast<float>(cx + s.x), static_cast<float>(cy + s.y), hx, hy);
        p.dot(hx, hy);
        if (options.vectorNumbers) p.text(hx + 12.0, hy + 12.0, std::to_string(i), c);
    }
    const BoardHead last = board.nextStart();
    const double lx = cx + last.x, ly = cy + last.y;

    p.colour(kOptionLine);
    p.pen(2);
    if (headToTail && options.secondaryAxes) {
        p.line(0, ly, W, ly);
        p.line(lx, 0, lx, H);
    }
    p.colour(kGuideline);
    p.pen(1);
    if (options.guidelines) {
        p.line(px, headToTail ? ly : cy, px, py);
        p.line(headToTail ? lx : cx, py, px, py);
    }
    // Pending vector to the pointer.
    p.colour(Rgb{0, 0, 0});
    p.pen(3);
    p.line(headToTail ? lx : cx, headToTail ? ly : cy, px, py);
    p.dot(px, py);
    // Axes over everything drawn so far, then the frame.
    p.line(cx, 0, cx, H);
    p.line(0, cy, W, cy);
    p.colour(kBoardFrame);
    p.pen(1);
    pic.strokeRect(0, 0, W, H);

    const double rx = xr * board.pointerX() / W;
    const double ry = -yr * board.pointerY() / H;
    p.text(25, 20, "From Origin: X =" + formatMaskCarried(rx, "-#.00") + ", " + formatMaskCarried(ry, "-#.00"), kReadoutText);

    if (options.overallVector) {
        p.colour(kOverallRed);
        p.pen(7);
        double ex = px, ey = py;
        if (options.typedOverall) {
            // The typed vectors' sum from the origin; a unit length of 0
            // cannot scale it, so it stays at the origin.
            ex = cx;
            ey = cy;
            if (u != 0) {
                ex = cx + static_cast<double>(board.typed().overallX() * static_cast<float>(gs)) / u;
                ey = cy - static_cast<double>(board.typed().overallY() * static_cast<float>(gs)) / u;
            }
        } else if (!headToTail && u != 0) {
            // From the origin the overall vector runs to the listed vectors' sum
            // plus the vector pending at the pointer; right after a press or a
            // drag the pointer is on the new vector's head, which the sum
            // already holds. A unit length of 0 cannot scale the sum, so it
            // ends at the pointer.
            const bool pending = !board.pointerOnNewVector();
            ex = cx + ((pending ? board.pointerX() : 0) + static_cast<double>(board.overallX() * static_cast<float>(gs)) / u);
            ey = cy + ((pending ? board.pointerY() : 0) - static_cast<double>(board.overallY() * static_cast<float>(gs)) / u);
        }
        p.line(cx, cy, ex, ey);
        p.dot(ex, ey);
        p.text(ex + 15, ey + 15, "Overall Vector", kOverallRed, 10);
    }
    return pic;
}

}  // namespace orrimax::vectors
