/*
 * Keeps a list of rows whose cell texts are the source of everything else: the pixel steps, the
 * chain's heads and the overall row are derived from them. An edit goes through setCell(), which
 * stores the text, fills the row's other pair of cells, places every vector and then sums. place()
 * reads the ∆X and ∆Y cells, so it has to run after fillResults(). A change of unit length alters
 * no text, so place() alone answers it.
 */
#include "core/vectors/typed_vectors.h"

#include "core/numbers/number_text.h"
#include "core/vectors/vector_resolution.h"

namespace orrimax::vectors {
namespace {

constexpr int kDx = 1, kDy = 2, kMagnitude = 3, kAngle = 4;

// True for an empty text too; a typed "0" is not blank, so its row still gets results.
bool blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

Polar fromMagnitudeAndDirection(float magnitude, float degrees) {
    const PreciseComponents p = polarComponents(magnitude, degrees);
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

bool TypedVectors::typedColumn(int column) const {
    if (column == 0) return true;
    const bool components = column == kDx || column == kDy;
    const bool polar = column == kMagnitude || column == kAngle;
    return mode_ == EntryMode::Components ? components : polar;
}

void TypedVectors::add() {
    // A zero vector at the end of the chain.
    TypedVector v;
    // The new vector's step is zero, so its head is the last head and the chain holds without
    // place(), which would need a unit text.
    if (!vectors_.empty()) v.head = vectors_.back().head;
    vectors_.push_back(v);
    sum();
}

bool TypedVectors::removeLast() {
    if (vectors_.empty()) return false;
    // Heads are running sums from the front, so dropping the last row leaves the others right.
    vectors_.pop_back();
    sum();
    return true;
}

bool TypedVectors::setCell(int row, int column, const std::string& text, const std::string& unitText) {
    if (row < 0 || row >= count() || column < 0 || column >= 5 || !typedColumn(column)) return false;
    BoardRow& cells = vectors_[static_cast<std::size_t>(row)].row;
    cells[static_cast<std::size_t>(column)] = text;
    if (column != 0) fillResults(cells);
    place(unitText);
    sum();
    return true;
}

void TypedVectors::fillResults(BoardRow& row) const {
    if (mode_ == EntryMode::Components) {
        // A row with nothing typed shows nothing.
        if (blank(row[kDx]) && blank(row[kDy])) {
            row[kMagnitude].clear();
            row[kAngle].clear();
            return;
        }
        const float x = parseNumberF(row[kDx]);
        const float y = parseNumberF(row[kDy]);
        row[kMagnitude] = magnitudeText(magnitudeOf(x, y), "-#.00");
        row[kAngle] = boardAngleText(x, y);
        return;
    }
    if (blank(row[kMagnitude]) && blank(row[kAngle])) {
        row[kDx].clear();
        row[kDy].clear();
        return;
    }
    const Polar p = fromMagnitudeAndDirection(parseNumberF(row[kMagnitude]), parseNumberF(row[kAngle]));
    row[kDx] = boardText(p.x);
    row[kDy] = boardText(p.y);
}

void TypedVectors::place(const std::string& unitText) {
    const double u = parseNumberF(unitText);
    double hx = 0, hy = 0;
    // With u 2, cells 3 and 4 give the step (37.5, -50), which the running sums carry into every
    // later head.
    for (TypedVector& v : vectors_) {
        // A unit length of 0 cannot scale a vector: it stays a point at its start.
        v.step = u == 0 ? BoardHead{}
                        : BoardHead{static_cast<float>(25 * parseNumber(v.row[kDx]) / u),
                                    static_cast<float>(-25 * parseNumber(v.row[kDy]) / u)};
        hx += v.step.x;
        hy += v.step.y;
        v.head = {static_cast<float>(hx), static_cast<float>(hy)};
    }
}

void TypedVectors::sum() {
    overall_ = RowSum{};
    for (const TypedVector& v : vectors_) overall_.add(v.row);
    // No row: the overall row is empty, as at opening.
    overallRow_ = vectors_.empty() ? BoardRow{} : overall_.row();
}

}  // namespace orrimax::vectors
