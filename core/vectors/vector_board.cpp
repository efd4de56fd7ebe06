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
    const int m = mouseCount();
    if (k >= 1 && k <= m) return mouseHeads_[static_cast<std::size_t>(k - 1)];
    if (k > m && k <= count()) return typedHeads_[static_cast<std::size_t>(k - m - 1)];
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

void VectorBoard::pointerMoved(int px, int py, int w, int h, const std::string& unitText) {
    const float f = unitLength(unitText) / kGridSpacing;
    pointerX_ = offset(px, w);
    pointerY_ = offset(py, h);
    const BoardHead last = nextStart();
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
    if (count() >= kMaxVectors) return false;
    const float f = unitLength(unitText) / kGridSpacing;
    const BoardHead s = nextStart();
    const BoardHead h{static_cast<float>(pointerX_), static_cast<float>(pointerY_)};
    mouseHeads_.push_back(h);
    const float dx = (h.x - s.x) * f;
    const float dy = (s.y - h.y) * f;
    mouseRows_.push_back(vectorRow(mouseCount(), dx, dy));
    computeOverall();
    return true;
}

bool VectorBoard::addManualRow() {
    if (count() >= kMaxVectors) return false;
    manualRows_.push_back(BoardRow{});
    typedHeads_.push_back({});
    computeTypedOverall();
    return true;
}

bool VectorBoard::deleteManualRow() {
    if (manualRows_.empty()) return false;
    manualRows_.pop_back();
    typedHeads_.pop_back();
    computeTypedOverall();
    return true;
}

void VectorBoard::setManualCell(int row, int column, const std::string& text, const std::string& unitText) {
    if (row < 0 || row >= static_cast<int>(manualRows_.size()) || column < 0 || column >= 5) return;
    manualRows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    rebuildFromManualRows(unitText);
    computeTypedOverall();
}

void VectorBoard::rebuildFromManualRows(const std::string& unitText) {
    const double u = unitLength(unitText);
    for (std::size_t k = 0; k < manualRows_.size(); ++k) {
        const BoardRow& r = manualRows_[k];
        const double x = parseNumber(r[1]);
        const double y = parseNumber(r[2]);
        // A unit length of 0 cannot place a point: it stays at the origin.
        typedHeads_[k] = u == 0 ? BoardHead{} : BoardHead{static_cast<float>(25 * x / u), static_cast<float>(-25 * y / u)};
    }
}

void VectorBoard::reset() {
    mouseRows_.clear();
    mouseHeads_.clear();
    overallRow_ = BoardRow{};
    overallX_ = overallY_ = 0;
}

namespace {

// The sum of the rows' ∆X and ∆Y texts, in single precision, row by row.
struct RowSum {
    float x = 0, y = 0;
};
RowSum sumOf(const std::vector<BoardRow>& rows) {
    RowSum s;
    for (const BoardRow& r : rows) {
        s.x = s.x + parseNumberF(r[1]);
        s.y = s.y + parseNumberF(r[2]);
    }
    return s;
}

void writeOverall(BoardRow& row, float x, float y) {
    row[1] = formatMask(x, "-#.00");
    row[2] = formatMask(y, "-#.00");
    row[3] = formatMask(magnitudeOf(x, y), "-#.00");
    row[4] = boardAngleText(x, y);
}

}  // namespace

void VectorBoard::computeOverall() {
    const RowSum s = sumOf(mouseRows_);
    overallX_ = s.x;
    overallY_ = s.y;
    writeOverall(overallRow_, s.x, s.y);
}

void VectorBoard::computeTypedOverall() {
    const RowSum s = sumOf(manualRows_);
    typedOverallX_ = s.x;
    typedOverallY_ = s.y;
    // No typed row: the row is empty, as at opening.
    if (manualRows_.empty()) manualOverallRow_ = BoardRow{};
    else writeOverall(manualOverallRow_, s.x, s.y);
}

}  // namespace orrimax::vectors
