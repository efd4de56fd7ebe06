// Refraction and the spectrum scale under any inputs: indices as hostile
// doubles, slider positions and medium rows as any integers, typed angles as
// hostile texts, spectrum positions and frequencies as anything. Promises of
// refraction: every computed result text (θr, θc, θp, both speeds) is its
// caption alone or caption, number and unit, never "NaN", "INF" or a
// lowercase spelling; the diagram holds finite shapes. Promises of the
// spectrum: positions beyond the slider read as its ends, wavelength and
// frequency positive and finite, the marker within the scale, at most one
// band (the first whose open interval holds f), captions with numbers and a
// 500-segment sketch of finite points.
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/numbers/number_text.h"
#include "core/optics/media.h"
#include "core/optics/refraction.h"
#include "core/optics/spectrum_scale.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
using orrimax::fuzz::contains;
namespace opt = orrimax::optics;

namespace {

constexpr double kNotable[] = {1,     1.33,   1.5,    2.42,  0,      -0.0,  -1,     1e-320, 5e-324,
                               1e300, -1e300, 1.7976931348623157e308, 1e-9, 3, 1.0000001, 0.5};

double index(FuzzInput& in) {
    switch (in.pick(3)) {
        case 0: return kNotable[in.pick(static_cast<int>(std::size(kNotable)))];
        case 1: return in.real();
        default: return in.pick(301) / 100.0;
    }
}

int anyInt(FuzzInput& in) {
    switch (in.pick(4)) {
        case 0: return in.pick(91);
        case 1: return static_cast<int>(in.byte()) * 8 - 1000;
        case 2: return in.byte() % 2 ? INT_MAX : INT_MIN;
        default: return static_cast<int>(in.byte() << 24 | in.byte() << 16 | in.byte() << 8 | in.byte());
    }
}

std::string typed(FuzzInput& in) {
    if (in.pick(2) == 0) return in.text(24);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", index(in) * 100);
    return buffer;
}


void requireResult(const std::string& s) {
    require(!contains(s, "NaN") && !contains(s, "INF"), "a result shows a number or its caption alone");
    require(!contains(s, "nan") && !contains(s, "inf"), "no lowercase nan or inf");
}

void requireFinite(const orrimax::draw::Picture& pic) {
    for (const orrimax::draw::Item& item : pic.items())
        require(std::isfinite(item.from.x) && std::isfinite(item.from.y) && std::isfinite(item.to.x) &&
                    std::isfinite(item.to.y) && std::isfinite(item.size.w) && std::isfinite(item.size.h),
                "finite shapes only");
}

void refraction(FuzzInput& in) {
    const double n1 = index(in), n2 = index(in);
    const int slider = anyInt(in);
    const opt::Refraction r = opt::refract(n1, n2, slider);
    const opt::RefractionTexts t = opt::resultTexts(r, typed(in), typed(in), typed(in));
    for (const std::string* s : {&t.refraction, &t.critical, &t.polarising, &t.speed1, &t.speed2}) requireResult(*s);
    requireFinite(opt::rayDiagram(r, slider));
    const std::string n1Text = typed(in), n2Text = typed(in);
    const opt::Refraction typedRefraction = opt::refractTyped(n1Text, n2Text, slider);
    requireResult(opt::resultTexts(typedRefraction, "", n1Text, n2Text).refraction);
    requireFinite(opt::rayDiagram(typedRefraction, slider));
    const std::string angle = typed(in);
    opt::sliderForAngle(angle);
    opt::angleForSlider(anyInt(in));
    opt::angleCaption(angle);
    requireResult(opt::indexForSlider(anyInt(in)));
    const int row = anyInt(in);
    const auto text = opt::indexTextForRow(row);
    require(!text || (row >= 0 && row < static_cast<int>(opt::media().size()) && row != opt::customRow()),
            "only a listed medium other than Custom writes an index");
}

void spectrum(FuzzInput& in) {
    const int position = anyInt(in);
    const opt::SpectrumPoint p = opt::spectrumAt(position);
    require(std::isfinite(p.wavelength) && p.wavelength > 0, "a positive finite wavelength");
    require(std::isfinite(p.frequency) && p.frequency > 0, "a positive finite frequency");
    const int clamped = position < opt::kSpectrumMin ? opt::kSpectrumMin
                        : position > opt::kSpectrumMax ? opt::kSpectrumMax : position;
    require(p.wavelength == opt::spectrumAt(clamped).wavelength, "beyond the slider reads as its nearer end");
    const double x = opt::markerX(position);
    require(x >= 65 && x <= 651, "the marker stays on the scale");
    for (const std::string& s : {opt::frequencyCaption(p), opt::wavelengthCaption(p)}) requireResult(s);

    const float f = in.pick(2) ? static_cast<float>(in.real()) : p.frequency;
    const auto band = opt::bandFor(f);
    int holding = 0;
    for (const opt::Band& b : opt::bands())
        if (static_cast<double>(f) > b.lowerHz && static_cast<double>(f) < b.upperHz) ++holding;
    require(holding <= 1, "the bands do not overlap");
    require(band.has_value() == (holding == 1), "a band exactly where one holds the frequency");

    const int height = in.pick(2) ? anyInt(in) : 70;
    const orrimax::draw::Picture sketch = opt::waveSketch(position, height);
    require(sketch.items().size() <= 500, "one segment per column at most");
    requireFinite(sketch);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    refraction(in);
    spectrum(in);
    return 0;
}
