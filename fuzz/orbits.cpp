// The orbits window's model driven through any sequence of its events:
// planet rows inside and outside the chooser, typed axes and eccentricities
// (hostile numbers and raw bytes), Calculate, slider moves to any integer,
// the pointer anywhere, the converters and the pages. Its promises: no field
// ever shows "NaN" or "INF"; the result lines are captions alone or finite
// figures; the sliders stay within 0 to 400; the read-outs show a number or
// "--"; no lowercase "nan" or "inf" anywhere.
#include <climits>
#include <cmath>
#include <string>

#include "core/orbits/orbits_model.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
using orrimax::fuzz::contains;
namespace orb = orrimax::orbits;

namespace {

constexpr double kNotable[] = {0,     -0.0,   1,      2,       0.5,    0.9999,  1e200,  1e-170, 2e-162,
                               1e-162, 1e308, 1.7976931348623157e308, 5e-324, 1e-320, -1, 0.967,
                               1.5,   39.5294, 1e154, 1e-154, 4.9e-324, 3e-308};

std::string typed(FuzzInput& in) { return in.typedNumber<double>(kNotable); }

int anyInt(FuzzInput& in) {
    switch (in.pick(4)) {
        case 0: return in.pick(401);
        case 1: return static_cast<int>(in.byte()) * 4 - 300;
        case 2: return in.byte() % 2 ? INT_MAX : INT_MIN;
        default: return static_cast<int>(in.byte() << 24 | in.byte() << 16 | in.byte() << 8 | in.byte());
    }
}


void requireClean(const std::string& s, const char* what) {
    require(!contains(s, "nan") && !contains(s, "inf"), what);
}

// The texts last typed into the three fields: shown as typed, whatever they spell.
orb::OrbitFields typedFields;

void check(const orb::OrbitsModel& m) {
    const orb::OrbitFields& f = m.fields();
    for (auto field : {&orb::OrbitFields::a, &orb::OrbitFields::b, &orb::OrbitFields::e}) {
        const std::string& s = f.*field;
        if (s == typedFields.*field) continue;
        require(!contains(s, "NaN") && !contains(s, "INF"), "no field the model writes shows NaN or INF");
        requireClean(s, "no field the model writes spells nan or inf");
    }
    const orb::OrbitLines& l = m.lines();
    for (const std::string* s : {&l.period, &l.circumference, &l.scale, &l.speed, &l.perihelion, &l.aphelion,
                                 &l.focusDistance}) {
        require(!contains(*s, "NaN") && !contains(*s, "INF"), "a result line shows a finite figure or its caption");
        requireClean(*s, "no result spells nan or inf");
    }
    require(m.widthSlider() >= 0 && m.widthSlider() <= 400, "the width slider stays in range");
    require(m.heightSlider() >= 0 && m.heightSlider() <= 400, "the height slider stays in range");
    for (const std::string* s : {&m.xReadout(), &m.yReadout()}) {
        require(!contains(*s, "NaN") && !contains(*s, "INF"), "a read-out shows a number or --");
        requireClean(*s, "no read-out spells nan or inf");
    }
    for (const std::string* s : {&m.metresResult(), &m.auResult()}) requireClean(*s, "no converter spells nan or inf");
    if (const orrimax::draw::Picture* p = m.picture()) {
        for (const orrimax::draw::Item& item : p->items())
            require(std::isfinite(item.from.x) && std::isfinite(item.from.y) && std::isfinite(item.to.x) &&
                        std::isfinite(item.to.y) && std::isfinite(item.size.w) && std::isfinite(item.size.h),
                    "the picture holds finite shapes");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    typedFields = {"\x01", "\x01", "\x01"};  // nothing typed yet
    orb::OrbitsModel model;
    if (in.byte() % 4 != 0) model.open();  // now and then events before the window opens
    check(model);
    for (int step = 0; step < 48 && !in.empty(); ++step) {
        switch (in.pick(12)) {
            case 0: model.choosePlanet(in.pick(3) == 0 ? anyInt(in) : in.pick(13)); break;
            case 1: model.setA(typedFields.a = typed(in)); break;
            case 2: model.setB(typedFields.b = typed(in)); break;
            case 3: model.setE(typedFields.e = typed(in)); break;
            case 4: {
                const auto message = model.calculate();
                if (message) requireClean(*message, "a message spells no nan or inf");
                break;
            }
            case 5: {
                const int w = anyInt(in);
                model.moveSliders(w, anyInt(in));
                break;
            }
            case 6: model.pointAt(anyInt(in)); break;
            case 7: model.setAuToConvert(typed(in)); break;
            case 8: model.setMetresToConvert(typed(in)); break;
            case 9: model.togglePage(); break;
            case 10: model.showPage(static_cast<orb::OrbitPage>(in.pick(3))); break;
            default: model.open(); break;
        }
        check(model);
    }
    return 0;
}
