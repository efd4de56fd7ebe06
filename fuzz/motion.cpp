// The motion analysis computations under hostile motions and settings: typed
// and stepped inputs, the three graphs with any zoom and pointer, the data
// table at any step, the tracer read-out, and the grids and graphs for any
// width, height and zoom, up to infinite, NaN and subnormal ones. Every drawn
// coordinate is finite, every count is bounded by the picture or the table
// cap, a field never takes a value that is not finite, and every text spells
// its numbers (or the model's own "NaN", "INF", "-INF").
#include <cmath>
#include <limits>
#include <string>

#include "core/motion/motion_graph.h"
#include "core/motion/motion_inputs.h"
#include "core/motion/motion_table.h"
#include "core/motion/tracer_readout.h"
#include "core/numbers/number_text.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
namespace motion = orrimax::motion;

namespace {

constexpr double kNotable[] = {0,      1,       -1,      10,     -4,     30,      0.5,     1e-20,   -1e-20,
                               1e-300, 5e-324,  1e300,   -1e300, 1.7e308, 25,     50,      100,     0.999,
                               1e15,   2.5e-7,  299,     300,    1e6,     -0.0,   7,       1e-44,   3.4e38};

double value(FuzzInput& in) {
    switch (in.pick(4)) {
        case 0: return in.real();
        case 1: return kNotable[in.pick(static_cast<int>(std::size(kNotable)))];
        case 2: {
            // A typed-looking number: a few digits and a power of ten.
            const double mantissa = static_cast<int>(in.byte()) - 128;
            return mantissa * std::pow(10.0, in.pick(60) - 30);
        }
        default: return static_cast<double>(in.byte()) / 8;
    }
}

// Picture sides and zooms beyond what the window passes.
constexpr double kSides[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             0,
                             -1,
                             1e19,
                             1e300,
                             std::numeric_limits<double>::max(),
                             orrimax::motion::kMaxPictureSide,
                             orrimax::motion::kMaxPictureSide + 1,
                             300,
                             0.5};
constexpr float kZooms[] = {1e-45f,
                            std::numeric_limits<float>::min(),
                            1e-30f,
                            0.01f,
                            1,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};

// A text the model writes never spells a non-finite value its own way.
bool spelled(const std::string& text) {
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos &&
           text.find("Inf") == std::string::npos;
}

void checkPicture(const orrimax::draw::Picture& p) {
    // Two curves of one segment per column, a marker per column at most, the
    // grid bounded by the picture, a handful of frame and tracer shapes.
    const auto W = static_cast<std::size_t>(p.width()), H = static_cast<std::size_t>(p.height());
    require(p.items().size() <= 4 * W + 2 * H + 50, "a picture's items are bounded");
    for (const orrimax::draw::Item& d : p.items())
        require(std::isfinite(d.from.x) && std::isfinite(d.from.y) && std::isfinite(d.to.x) &&
                    std::isfinite(d.to.y) && std::isfinite(d.size.w) && std::isfinite(d.size.h),
                "every drawn coordinate is finite");
    for (const orrimax::draw::Text& t : p.texts())
        require(std::isfinite(t.at.x) && std::isfinite(t.at.y), "every text stands on a finite point");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    motion::Motion m = motion::initialMotion();
    motion::GraphSettings s;
    // Pictures of 1 to 511 pixels each way (the window's are 300 × 250).
    s.width = 1 + in.byte();
    s.width += in.byte();
    s.height = 1 + in.byte();
    s.height += in.byte();

    // Call sequences: typed fields, step buttons, zoom, pointer and options.
    const int steps = in.pick(12);
    for (int i = 0; i < steps; ++i) {
        const auto which = static_cast<motion::Input>(in.pick(4));
        switch (in.pick(6)) {
            case 0: motion::setInput(m, which, in.text(40)); break;
            case 1: motion::setInput(m, which, orrimax::typedText(value(in))); break;
            case 2: {
                const std::string shown = motion::stepInput(m, which, in.byte() & 1 ? 1 : -1);
                require(spelled(shown), "a stepped field's text spells its number");
                // The field's text reads back as the value it was written from,
                // to the fifteen digits it shows.
                const auto field = motion::inputRows()[static_cast<std::size_t>(which)].value;
                motion::Motion again = m;
                motion::setInput(again, which, shown);
                const double v = m.*field, back = again.*field;
                require(std::fabs(back - v) <= 1e-14 * std::fabs(v) + 1e-320, "a stepped field reads back as its value");
                break;
            }
            case 3: s.zoom[static_cast<std::size_t>(in.pick(3))] = motion::zoomFactor(in.pick(101)); break;
            case 4: s.pointerX = value(in); break;
            default:
                s.grid = in.byte() & 1;
                s.tracers = in.byte() & 1;
                break;
        }
        require(std::isfinite(m.xo) && std::isfinite(m.vi) && std::isfinite(m.A) && std::isfinite(m.duration),
                "no field writes a value that is not finite");
    }
    // The model as the window may hold it after many steps, and beyond.
    if (in.byte() & 1) {
        m.xo = value(in);
        m.vi = value(in);
        m.A = value(in);
        m.duration = value(in);
    }

    const std::int64_t n = motion::markerInterval(m.duration, s.width);
    require(n >= 0 && static_cast<double>(n) <= s.width, "a marker interval lies within the picture");
    require(motion::verticalGridLines(m.duration, s.width).size() <= static_cast<std::size_t>(s.width),
            "at most one vertical grid line per column");
    for (float z : s.zoom)
        require(motion::horizontalGridOffsets(z, s.height).size() <= 80 + static_cast<std::size_t>(s.height),
                "horizontal grid lines are bounded");

    const auto pictures = motion::buildGraphs(m, s);
    for (const auto& p : pictures) checkPicture(p);
    std::size_t markers = 0;
    for (const orrimax::draw::Item& d : pictures[0].items())
        if (d.op == orrimax::draw::Op::FillOval) ++markers;
    require(n > 0 || markers == 0, "no marker without an interval");
    require(markers <= static_cast<std::size_t>(s.width), "at most one marker per column");

    const motion::MotionTable table = motion::buildTable(m, in.text(24));
    require(table.rows >= 0 && table.rows <= motion::kMaxTableRows, "the table's rows are capped");
    require(table.cut == !table.cutNote().empty(), "a cut table, and only a cut one, says so");
    require(table.step > 0, "the table's step is positive");
    if (table.rows > 0) {
        for (std::int64_t k : {std::int64_t{0}, table.rows / 2, table.rows - 1}) {
            const motion::MotionRow r = table.row(k);
            require(spelled(r.time) && spelled(r.position) && spelled(r.velocity) && spelled(r.acceleration),
                    "table cells spell their numbers");
        }
    }
    require(spelled(table.cutNote()), "the cut note spells its numbers");

    const motion::MotionRow chosen = motion::chosenRow(m, in.text(24), in.byte() & 1);
    require(spelled(chosen.time) && spelled(chosen.position) && spelled(chosen.velocity), "the chosen row spells");

    const motion::TracerReadout r = motion::readTracer(m, s.pointerX, s.width);
    require(spelled(r.time) && spelled(r.position) && spelled(r.velocity) && spelled(r.acceleration),
            "the read-out spells its numbers");
    require(spelled(r.timeCompact) && spelled(r.positionCompact) && spelled(r.velocityCompact) &&
                spelled(r.accelerationCompact),
            "the read-out's exponent forms spell their numbers");

    // The grids at the ends of their public range: any width, height and
    // zoom. A side no picture has gives no lines; otherwise the lines are
    // bounded by the picture and stand on finite offsets inside it.
    const double width = kSides[in.pick(static_cast<int>(std::size(kSides)))];
    const double height = kSides[in.pick(static_cast<int>(std::size(kSides)))];
    const float zoom = kZooms[in.pick(static_cast<int>(std::size(kZooms)))];
    const auto columns = motion::verticalGridLines(m.duration, width);
    const bool wide = width > 0 && width <= motion::kMaxPictureSide;
    require(columns.size() <= (wide ? static_cast<std::size_t>(width) : 0), "vertical lines bounded by the width");
    for (double x : columns) require(std::isfinite(x) && x > 0 && x < width, "vertical lines inside the picture");
    const auto offsets = motion::horizontalGridOffsets(zoom, height);
    const bool tall = height > 0 && height <= motion::kMaxPictureSide;
    require(offsets.size() <= (tall ? static_cast<std::size_t>(height) + 1 : 0), "horizontal lines bounded by the height");
    for (double d : offsets) require(std::isfinite(d) && d > 0, "horizontal lines at finite offsets");

    // The graphs at those sides, with this zoom: a side no picture has builds
    // three empty pictures. Of the sides a picture can have, only those up to
    // the window's are built here: the widest takes some 2 GB of commands.
    const bool small = width <= 511 && height <= 511;
    if (!(wide && tall) || small) {
        motion::GraphSettings sided = s;
        sided.width = width;
        sided.height = height;
        sided.zoom = {zoom, zoom, zoom};
        for (const auto& p : motion::buildGraphs(m, sided)) {
            if (wide && tall) {
                checkPicture(p);
            } else {
                require(p.items().empty() && p.texts().empty(), "no commands for a side no picture has");
            }
        }
    }
    return 0;
}
