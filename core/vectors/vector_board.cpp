/*
 * Turns pointer positions into vectors and answers where each vector starts and ends.
 * pointerMoved() stores the pointer's offset and press() takes its head from that stored offset,
 * so a move has to come first for a press to land under the pointer. While the button is held,
 * each move rewrites the last mouse vector and sums the mouse rows again. head() and start()
 * number both paths in one run, mouse vectors first; edits of typed rows are left to TypedVectors.
 */
#include "core/vectors/vector_board.h"

#include <algorithm>

#include "core/numbers/number_text.h"
#include "core/vectors/vector_resolution.h"

namespace orrimax::vectors {
namespace {

// Whole-pixel offset from the centre, truncated toward zero, of a point held
// on the canvas.
int offset(int canvasPoint, int size) {
    // A size of 0 skips the clamp, whose upper bound would fall below its lower one. For size 401,
    // point 0 gives -200.5 and so -200.
    if (size > 0) canvasPoint = std::clamp(canvasPoint, 0, size - 1);
    return static_cast<int>(truncToInt32(static_cast<double>(canvasPoint) - static_cast<double>(size) / 2.0));
}

float scaleOf(const std::string& unitText) { return parseNumberF(unitText) / VectorBoard::kGridSpacing; }

}  // namespace

BoardHead VectorBoard::head(int k) const {
    const int m = mouseCount();
    if (k >= 1 && k <= m) return mouse_[static_cast<std::size_t>(k - 1)].head;
    if (k > m && k <= count()) {
        // With 3 mouse vectors, k 4 is typed row 0.
        const TypedVector& v = typed_.vectors()[static_cast<std::size_t>(k - m - 1)];
        return method_ == BoardMethod::HeadToTail ? v.head : v.step;
    }
    return {};
}

BoardHead VectorBoard::start(int k) const {
    // Each path's first vector starts at the origin.
    if (method_ == BoardMethod::FromOrigin || k == mouseCount() + 1) return {};
    return head(k - 1);
}

BoardHead VectorBoard::nextStart() const {
    return method_ == BoardMethod::HeadToTail ? head(mouseCount()) : BoardHead{};
}

BoardRow VectorBoard::rowOf(int number, BoardHead from, BoardHead to, float scale) const {
    // Pixel y runs downward, hence the swapped difference: at scale 0.2, from (0, 0) to (10, -20)
    // gives 2 and 4.
    return vectorRow(number, (to.x - from.x) * scale, (from.y - to.y) * scale);
}

void VectorBoard::pointerMoved(int px, int py, int w, int h, const std::string& unitText) {
    const float f = scaleOf(unitText);
    if (!dragging_) onNewVector_ = false;
    pointerX_ = offset(px, w);
    pointerY_ = offset(py, h);
    const BoardHead at{static_cast<float>(pointerX_), static_cast<float>(pointerY_)};
    BoardHead from = nextStart();
    // Head to tail, nextStart() is the held vector's own old head, so a drag measures from start()
    // instead.
    if (dragging_ && !mouse_.empty()) {
        // The held vector's head follows the pointer; its row and the overall vector with it.
        from = start(mouseCount());
        MouseVector& v = mouse_.back();
        v.head = at;
        v.row = rowOf(mouseCount(), from, at, f);
        computeOverall();
    }
    const float dx = (at.x - from.x) * f;
    const float dy = (from.y - at.y) * f;
    readout_.dx = "\u2206X = " + boardText(dx);
    readout_.dy = "\u2206Y = " + boardText(dy);
    readout_.magnitude = "Magnitude = " + magnitudeText(magnitudeOf(dx, dy), "-#.00");
    readout_.angle = "Angle = " + boardAngleText(dx, dy);
    readout_.dxCompact = "\u2206X = " + formatMask(dx, "-#.00e");
    readout_.dyCompact = "\u2206Y = " + formatMask(dy, "-#.00e");
    readout_.magnitudeCompact = "Magnitude = " + formatMask(magnitudeOf(dx, dy), "-#.00e");
}

bool VectorBoard::press(const std::string& unitText) {
    if (count() >= kMaxVectors) return false;
    const BoardHead from = nextStart();
    const BoardHead at{static_cast<float>(pointerX_), static_cast<float>(pointerY_)};
    mouse_.push_back({at, rowOf(mouseCount() + 1, from, at, scaleOf(unitText))});
    computeOverall();
    dragging_ = true;
    onNewVector_ = true;
    return true;
}

bool VectorBoard::addManualRow() {
    // The limit is shared with the mouse vectors and checked here, as TypedVectors::add() has
    // none.
    if (count() >= kMaxVectors) return false;
    typed_.add();
    return true;
}

void VectorBoard::reset() {
    // The pointer's offset and the read-out stay as the last move left them.
    mouse_.clear();
    dragging_ = false;
    onNewVector_ = false;
    overallRow_ = BoardRow{};
    overall_ = RowSum{};
}

void VectorBoard::computeOverall() {
    overall_ = RowSum{};
    for (const MouseVector& v : mouse_) overall_.add(v.row);
    overallRow_ = overall_.row();
}

}  // namespace orrimax::vectors
