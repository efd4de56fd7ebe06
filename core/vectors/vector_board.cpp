#include "core/vectors/vector_board.h"

#include <cmath>

#include "core/numbers/number_text.h"
#include "core/vectors/vector_resolution.h"

namespace orrimax::vectors {
namespace {

std::string masked(double v) { return formatMask(v, "-#.00"); }

// Whole-pixel offset from the centre, truncated toward zero.
int offset(int canvasPoint, int size) {
    return static_cast<int>(truncToInt32(static_cast<double>(canvasPoint) - static_cast<double>(size) / 2.0));
}

}  // namespace

std::string boardAngleText(double x, double y) {
    const std::optional<double> a = boardAngle(x, y);
    return a ? masked(*a) + "\u00BA" : std::string();
}

VectorBoard::VectorBoard() = default;

float VectorBoard::unitLength(const std::string& unitText) { return parseNumberF(unitText); }

BoardHead VectorBoard::head(int k) const {
    if (k < 0 || k > count_) return {};
    return heads_[static_cast<std::size_t>(k)];
}

BoardHead VectorBoard::start(int k) const {
    if (method_ == BoardMethod::FromOrigin) return {};
    return head(k - 1);
}

void VectorBoard::pointerMoved(int px, int py, int w, int h, const std::string& unitText) {
    const float f = unitLength(unitText) / kGridSpacing;
    pointerX_ = offset(px, w);
    pointerY_ = offset(py, h);
    const BoardHead last = method_ == BoardMethod::HeadToTail ? head(count_) : BoardHead{};
    const float dx = (static_cast<float>(pointerX_) - last.x) * f;
    const float dy = (last.y - static_cast<float>(pointerY_)) * f;
    readout_.dx = "\u2206X = " + masked(dx);
    readout_.dy = "\u2206Y = " + masked(dy);
    readout_.magnitude = "Magnitude = " + masked(magnitudeOf(dx, dy));
    readout_.angle = "Angle = " + boardAngleText(dx, dy);
}

BoardRow VectorBoard::vectorRow(int number, float dx, float dy) const {
    return {std::to_string(number), masked(dx), masked(dy), masked(magnitudeOf(dx, dy)), boardAngleText(dx, dy)};
}

bool VectorBoard::press(const std::string& unitText) {
    if (count_ >= kMaxVectors) return false;
    const float f = unitLength(unitText) / kGridSpacing;
    const int n = count_ + 1;
    count_ = n;
    BoardHead& h = heads_[static_cast<std::size_t>(n)];
    h = {static_cast<float>(pointerX_), static_cast<float>(pointerY_)};
    const BoardHead s = start(n);
    const float dx = (h.x - s.x) * f;
    const float dy = (s.y - h.y) * f;
    mouseRows_.push_back(vectorRow(n, dx, dy));
    computeOverall();
    return true;
}

bool VectorBoard::addManualRow() {
    if (count_ >= kMaxVectors || static_cast<int>(manualRows_.size()) >= kMaxVectors) return false;
    manualRows_.push_back(BoardRow{});
    ++count_;
    heads_[static_cast<std::size_t>(count_)] = {};
    return true;
}

bool VectorBoard::deleteManualRow() {
    if (manualRows_.empty()) return false;
    manualRows_.pop_back();
    if (count_ > 0) --count_;
    return true;
}

void VectorBoard::setManualCell(int row, int column, const std::string& text, const std::string& unitText) {
    if (row < 0 || row >= static_cast<int>(manualRows_.size()) || column < 0 || column >= 5) return;
    manualRows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    rebuildFromManualRows(unitText);
    computeOverall();
}

void VectorBoard::rebuildFromManualRows(const std::string& unitText) {
    const double u = unitLength(unitText);
    const int rows = static_cast<int>(manualRows_.size());
    const int n = count_ < rows ? count_ : rows;
    for (int k = 1; k <= n; ++k) {
        const BoardRow& r = manualRows_[static_cast<std::size_t>(k - 1)];
        const double x = parseNumber(r[1]);
        const double y = parseNumber(r[2]);
        // A unit length of 0 cannot place a point: it stays at the origin.
        BoardHead& h = heads_[static_cast<std::size_t>(k)];
        h = u == 0 ? BoardHead{} : BoardHead{static_cast<float>(25 * x / u), static_cast<float>(-25 * y / u)};
    }
}

void VectorBoard::reset() {
    mouseRows_.clear();
    overallRow_ = BoardRow{};
    count_ = 0;
    overallX_ = overallY_ = 0;
}

void VectorBoard::computeOverall() {
    float x = 0;
    float y = 0;
    for (const BoardRow& r : mouseRows_) {
        x = x + parseNumberF(r[1]);
        y = y + parseNumberF(r[2]);
    }
    overallX_ = x;
    overallY_ = y;
    overallRow_[1] = masked(x);
    overallRow_[2] = masked(y);
    overallRow_[3] = masked(magnitudeOf(x, y));
    overallRow_[4] = boardAngleText(x, y);
    manualOverallRow_[4] = overallRow_[4];
}

}  // namespace orrimax::vectors
