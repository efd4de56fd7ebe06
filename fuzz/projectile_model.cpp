// The projectile simulator's model under hostile event sequences: typed and
// entered launch texts, slider values, pointer positions anywhere in 64
// bits, the curve switches, pages, tables and history. Every message is one
// of the model's own, the pointer's texts are the clamped position's, no
// list passes its cap, and a landing status agrees with its time.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/projectile/simulator_model.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
namespace projectile = orrimax::projectile;

namespace {

constexpr const char* kTexts[] = {"10", "30", "15", "9.8", "0", "1", ".05", "-1e30", "-1e308", "1e308",
                                  "90", "150", "2041", "-27.9", "28.8", "21.9", "100", "", "-", "abc",
                                  "1e-320", "0.0", "-5", "179.9", "1000001", "nan", "inf", "45"};

std::int64_t wide(FuzzInput& in) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | in.byte();
    return static_cast<std::int64_t>(bits);
}

bool ownMessage(const std::string& m) {
    for (const char* own : {projectile::kImpossibleMessage, projectile::kColonImpossibleMessage,
                            projectile::kNoCurveMessage, projectile::kDragEnabledMessage, projectile::kMaxRowsMessage})
        if (m == own) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    projectile::SimulatorModel model;
    model.open();
    const int events = in.pick(24);
    for (int i = 0; i < events; ++i) {
        switch (in.pick(10)) {
            case 0: {
                const auto f = static_cast<projectile::LaunchField>(in.pick(7));
                model.editLaunchField(f, in.byte() & 1 ? in.text(24) : kTexts[in.pick(static_cast<int>(std::size(kTexts)))]);
                break;
            }
            case 1: model.enterLaunchField(); break;
            case 2: model.moveSlider(1 + in.pick(3), static_cast<int>(wide(in) % 1000)); break;
            case 3: {
                const std::int64_t x = wide(in), y = wide(in);
                model.pointerMoved(x, y);
                constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
                constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
                const std::int64_t cx = x < lo ? lo : x > hi ? hi : x;
                const std::int64_t cy = y < lo ? lo : y > hi ? hi : y;
                require(model.pointerXText() == std::to_string(cx), "the pointer's x text is its clamped column");
                require(model.pointerYText() == std::to_string(500 - cy), "the pointer's y text is 500 less its row");
                break;
            }
            case 4: model.setDrag(in.byte() & 1); break;
            case 5: model.chooseSegment(in.pick(4)); break;
            case 6:
                if (in.byte() & 1) model.generateDragTable();
                else model.generateIdealTable();
                break;
            case 7:
                model.editTableField(static_cast<projectile::TableField>(in.pick(4)),
                                     kTexts[in.pick(static_cast<int>(std::size(kTexts)))]);
                break;
            case 8:
                if (in.byte() & 1) model.pointerLeft();
                else model.pointerEntered();
                break;
            default:
                if (in.byte() & 1) model.recallHistory();
                else model.choosePlanet(in.pick(12));
                break;
        }
        for (const std::string& m : model.takeMessages()) require(ownMessage(m), "every message is the model's own");
        for (auto list : {projectile::MotionList::Ideal, projectile::MotionList::Drag}) {
            require(model.listRows(list).size() <= projectile::kMaxTableRows + 2, "a table holds at most its cap");
            for (const projectile::ShownRow& row : model.listRows(list))
                for (std::size_t c = 0; c < row.cells.size(); ++c)
                    require(row.cells[c].empty() == row.compact[c].empty(), "every text has its compact form");
        }
        const double t = model.dragLandingTime();
        switch (model.dragLandingStatus()) {
            case projectile::LandingStatus::Landed: require(t >= 0 && std::isfinite(t), "a landing has a time"); break;
            case projectile::LandingStatus::NotReached: require(std::isnan(t), "no landing, no time"); break;
            case projectile::LandingStatus::NoSearch: require(t == 0, "no search, time 0"); break;
        }
    }
    return 0;
}
