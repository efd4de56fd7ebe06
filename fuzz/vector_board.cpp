// The vector addition board driven by an arbitrary sequence of pointer moves,
// presses, releases, method and entry-mode changes, typed rows (hostile
// numbers and unit lengths among them), deletions and resets, drawn now and
// then: nothing may fail, the board never holds more than 128 vectors, each
// path's rows and vectors stay one to one, neither path moves the other's
// vectors (a mouse vector moves only while it is held), no row or read-out
// spells "NaN", and every drawn primitive has finite coordinates.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vectors/board_picture.h"
#include "core/vectors/vector_board.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
namespace vectors = orrimax::vectors;

namespace {

constexpr const char* kNotable[] = {"0",     "1",    "-1",    "2",     "25",    "0.5",    "3",    "4",
                                    "1e38",  "-1e38", "3.4e38", "1e39", "1e-45", "1e-300", "1e308", "-1e308",
                                    "nan",   "inf",  "",      "abc",   "-0",    "1e-7",   "4e-320"};

std::string text(FuzzInput& in) { return in.fieldText(kNotable, -45, 90); }

// A pointer coordinate: mostly on the 670 x 493 grid, now and then anywhere.
int coordinate(FuzzInput& in, int size) {
    if (in.pick(8) == 0) {
        const int extremes[] = {INT32_MIN, INT32_MAX, -1, 0, size, size + 1, -size};
        return extremes[in.pick(static_cast<int>(std::size(extremes)))];
    }
    const int wide = static_cast<int>(in.byte()) << 8 | in.byte();
    return wide % (size + 1);
}

bool spellsNaN(const vectors::BoardRow& row) {
    for (const std::string& cell : row)
        if (cell.find("NaN") != std::string::npos || cell.find("nan") != std::string::npos) return true;
    return false;
}

void check(const vectors::VectorBoard& b, const std::vector<vectors::BoardHead>& mouseHeads) {
    require(b.count() >= 0 && b.count() <= vectors::VectorBoard::kMaxVectors, "at most 128 vectors");
    require(b.count() == b.mouseCount() + b.typedCount(), "the board holds both paths' vectors");
    require(static_cast<int>(b.mouseVectors().size()) == b.mouseCount(), "one Mouse Input row per mouse vector");
    require(static_cast<int>(b.typed().vectors().size()) == b.typedCount(), "one Manual Input row per typed vector");
    require(b.head(0).x == 0 && b.head(0).y == 0, "the origin stays the origin");
    for (int k = 1; k <= b.mouseCount(); ++k) {
        const vectors::BoardHead h = b.head(k);
        require(h.x == mouseHeads[static_cast<std::size_t>(k - 1)].x && h.y == mouseHeads[static_cast<std::size_t>(k - 1)].y,
                "a mouse vector stays where it was pressed or released");
    }
    for (const vectors::MouseVector& v : b.mouseVectors()) require(!spellsNaN(v.row), "no Mouse Input row spells NaN");
    require(!spellsNaN(b.overallRow()) && !spellsNaN(b.typed().overallRow()), "no overall row spells NaN");
    const vectors::PointerReadout& out = b.readout();
    require(!spellsNaN({out.dx, out.dy, out.magnitude, out.angle, ""}), "the pointer read-out never spells NaN");
}

void checkPicture(const orrimax::draw::Picture& pic) {
    for (const orrimax::draw::Item& d : pic.items())
        require(std::isfinite(d.from.x) && std::isfinite(d.from.y) && std::isfinite(d.to.x) && std::isfinite(d.to.y) &&
                    std::isfinite(d.size.w) && std::isfinite(d.size.h),
                "every drawn primitive is finite");
    for (const orrimax::draw::Text& t : pic.texts())
        require(std::isfinite(t.at.x) && std::isfinite(t.at.y) && t.text.find("NaN") == std::string::npos,
                "every drawn text stands at a finite point and spells no NaN");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    constexpr int W = 670, H = 493;
    vectors::VectorBoard b;
    std::vector<vectors::BoardHead> mouseHeads;  // where each mouse vector was pressed
    std::string unit = "1";
    for (int step = 0; step < 300 && !in.empty(); ++step) {
        switch (in.pick(13)) {
        case 0:
        case 1:
            b.pointerMoved(coordinate(in, W), coordinate(in, H), W, H, unit);
            // A held vector follows the pointer.
            if (b.dragging() && !mouseHeads.empty())
                mouseHeads.back() = {static_cast<float>(b.pointerX()), static_cast<float>(b.pointerY())};
            break;
        case 2: {
            // Often many presses at once, so the limit is reached.
            const int presses = in.pick(4) == 0 ? 1 + in.byte() : 1;
            for (int i = 0; i < presses; ++i) {
                const int before = b.count();
                const bool added = b.press(unit);
                require(added == (before < vectors::VectorBoard::kMaxVectors), "a press adds a vector while there is room");
                require(b.count() == before + (added ? 1 : 0), "a press adds one vector or none");
                if (added) mouseHeads.push_back({static_cast<float>(b.pointerX()), static_cast<float>(b.pointerY())});
            }
            break;
        }
        case 3: b.setMethod(in.pick(2) ? vectors::BoardMethod::FromOrigin : vectors::BoardMethod::HeadToTail); break;
        case 4: {
            const int adds = in.pick(4) == 0 ? 1 + in.byte() : 1;
            for (int i = 0; i < adds; ++i) b.addManualRow();
            break;
        }
        case 5: b.deleteManualRow(); break;
        case 6:
        case 7: b.setManualCell(in.pick(b.typedCount() + 2) - 1, in.pick(7) - 1, text(in), unit); break;
        case 8:
            b.reset();
            mouseHeads.clear();
            break;
        case 9:  // the unit length typed: the typed vectors take its scale, as in the window
            unit = text(in);
            b.setUnit(unit);
            break;
        case 11: b.release(); break;
        case 12:
            b.setEntryMode(in.pick(2) ? vectors::EntryMode::Components : vectors::EntryMode::MagnitudeDirection);
            break;
        case 10: {
            vectors::BoardOptions options{in.pick(2) == 1, in.pick(2) == 1, in.pick(2) == 1, in.pick(2) == 1,
                                          in.pick(2) == 1};
            checkPicture(vectors::drawBoard(b, options, W, H, unit));
            break;
        }
        }
        check(b, mouseHeads);
    }
    checkPicture(vectors::drawBoard(b, vectors::BoardOptions{}, W, H, unit));
    return 0;
}
