// The spectrum slider's scale: wavelength, frequency, captions, the band
// table and its edges, the marker and the wave sketch.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/optics/spectrum_scale.h"

namespace orrimax::optics {
namespace {

std::string bandAt(int position) {
    const auto band = bandFor(spectrumAt(position).frequency);
    return band ? std::string(band->name) : std::string("(none)");
}

TEST(SpectrumScale, WorkedPositions) {
    struct Case {
        const char* name;
        int position;
        double wavelength, frequency;
        const char* band;
        double marker;
    };
    const Case cases[] = {
        {"opening position", 500, 1e-4, 3e12, "Infared", 358.25},
        {"left end", 0, 1000, 3e5, "(none)", 65.75},
        {"right end", 1000, 1e-11, 3e19, "X-Rays and Gamma Rays", 650.75},
        {"last position of no band", 15, 0, 4.87e5, "(none)", 0},
        {"first position of AM radio", 16, 0, 5.02e5, "AM Radio", 0},
    };
    for (const Case& c : cases) {
        const SpectrumPoint p = spectrumAt(c.position);
        if (c.wavelength > 0) {
            EXPECT_NEAR(p.wavelength / c.wavelength, 1, 1e-6) << c.name;
        }
        EXPECT_NEAR(p.frequency / c.frequency, 1, c.wavelength > 0 ? 1e-6 : 2e-3) << c.name;
        EXPECT_EQ(bandAt(c.position), c.band) << c.name;
        if (c.marker > 0) {
            EXPECT_NEAR(markerX(c.position), c.marker, 1e-4) << c.name;
        }
    }
    // The left end stays just under 1000 m.
    EXPECT_LT(spectrumAt(0).wavelength, 1000);
}

TEST(SpectrumScale, Captions) {
    struct Case {
        int position;
        const char* frequency;
        const char* wavelength;
    };
    const Case cases[] = {
        {500, "Frequency: 3e+12 Hz", "Wavelength: 1e-4 m"},
        {1000, "Frequency: 3e+19 Hz", "Wavelength: 1e-11 m"},
        {0, "Frequency: 3e+5 Hz", "Wavelength: 1e+3 m"},
        {16, "Frequency: 5e+5 Hz", "Wavelength: 6e+2 m"},
        {700, "Frequency: 1.9e+15 Hz", "Wavelength: 1.6e-7 m"},
    };
    for (const Case& c : cases) {
        const SpectrumPoint p = spectrumAt(c.position);
        EXPECT_EQ(frequencyCaption(p), c.frequency) << c.position;
        EXPECT_EQ(wavelengthCaption(p), c.wavelength) << c.position;
    }
}

TEST(SpectrumScale, BandEdgesFallBetweenThesePositions) {
    struct Edge {
        int last;
        const char* below;
        const char* above;
    };
    const Edge edges[] = {
        {15, "(none)", "AM Radio"},
        {58, "AM Radio", "Shortwave Radio"},
        {158, "Shortwave Radio", "Television & FM Radio"},
        {244, "Television & FM Radio", "Microwaves Radar"},
        {344, "Microwaves Radar", "Telemetry"},
        {487, "Telemetry", "Infared"},
        {651, "Infared", "Visible Light"},    // 769 nm, then 745 nm
        {672, "Visible Light", "Ultraviolet"},  // 391 nm, then 378 nm
        {801, "Ultraviolet", "X-Rays and Gamma Rays"},
    };
    for (const Edge& e : edges) {
        EXPECT_EQ(bandAt(e.last), e.below) << e.last;
        EXPECT_EQ(bandAt(e.last + 1), e.above) << e.last + 1;
    }
}

// Light is visible from 750 nm down to 380 nm: every position whose
// wavelength lies there names visible light, longer waves up to the
// telemetry band infrared, shorter ones down to the X-rays ultraviolet.
TEST(SpectrumScale, VisibleLightSpansSevenHundredFiftyToThreeHundredEightyNanometres) {
    int visible = 0;
    for (int v = 0; v <= 1000; ++v) {
        const SpectrumPoint p = spectrumAt(v);
        const double nm = p.wavelength * 1e9;
        SCOPED_TRACE(std::to_string(v) + ": " + std::to_string(nm) + " nm");
        if (nm < 749 && nm > 381) {
            EXPECT_EQ(bandAt(v), "Visible Light");
            ++visible;
        } else if (nm > 751 && p.frequency > 2.1e12f) {
            EXPECT_EQ(bandAt(v), "Infared");
        } else if (nm < 379 && p.frequency < 4.9e16f) {
            EXPECT_EQ(bandAt(v), "Ultraviolet");
        }
    }
    EXPECT_EQ(visible, 21);
}

struct LightCase {
    const char* name;
    int position;
    const char* band;
};

TEST(SpectrumScale, NamedLight) {
    const LightCase cases[] = {
        {"red 698 nm", 654, "Visible Light"},
        {"red edge 745 nm", 652, "Visible Light"},
        {"violet 391 nm", 672, "Visible Light"},
        {"near infrared 769 nm", 651, "Infared"},
        {"near ultraviolet 378 nm", 673, "Ultraviolet"},
    };
    for (const LightCase& c : cases) EXPECT_EQ(bandAt(c.position), c.band) << c.name;
}

// The band the label names after a move of the slider, for seeded random
// moves, is the one a slider dragged a position at a time would leave there:
// below the first band the last band passed stays. A jump (the Home key, a
// quick drag) passes the same bands, so it never leaves a band named that
// lies far from the frequency shown. The bands by position are this test's
// own table.
TEST(SpectrumScale, AMoveNamesTheBandAStepByStepMoveWould) {
    struct Span {
        int first, last;
        const char* band;
    };
    const Span spans[] = {
        {16, 58, "AM Radio"},       {59, 158, "Shortwave Radio"}, {159, 244, "Television & FM Radio"},
        {245, 344, "Microwaves Radar"}, {345, 487, "Telemetry"},  {488, 651, "Infared"},
        {652, 672, "Visible Light"}, {673, 801, "Ultraviolet"},   {802, 1000, "X-Rays and Gamma Rays"},
    };
    const auto bandOf = [&](int position) -> std::string {
        for (const Span& s : spans)
            if (position >= s.first && position <= s.last) return s.band;
        return {};
    };
    std::mt19937 random(15104);
    std::uniform_int_distribution<int> position(0, 1000), low(0, 15);
    for (int k = 0; k < 3000; ++k) {
        const int from = k % 3 == 0 ? low(random) : position(random);
        const int to = k % 5 == 4 ? from : k % 3 == 1 ? low(random) : position(random);
        std::string walked;  // empty: the label keeps its text
        for (int p = from;;) {  // every position after `from` up to `to`; `to` itself when they are one
            if (p != to) p += to > from ? 1 : -1;
            if (const std::string b = bandOf(p); !b.empty()) walked = b;
            if (p == to) break;
        }
        const auto named = bandAfterMove(from, to);
        EXPECT_EQ(named ? std::string(named->name) : std::string(), walked) << from << " to " << to;
    }
    // From ultraviolet straight to the left end: the band last passed is AM radio.
    EXPECT_EQ(bandAfterMove(700, 0)->name, "AM Radio");
    EXPECT_FALSE(bandAfterMove(15, 3));
    EXPECT_FALSE(bandAfterMove(7, 7));
    EXPECT_EQ(bandAfterMove(700, 700)->name, "Ultraviolet");
    EXPECT_FALSE(bandAfterMove(-50, -20));  // beyond the slider: its nearer end
    EXPECT_EQ(bandAfterMove(3000, -20)->name, "AM Radio");
}

TEST(SpectrumScale, EveryPositionMovesTheSameWay) {
    for (int v = 1; v <= 1000; ++v) {
        EXPECT_LT(spectrumAt(v).wavelength, spectrumAt(v - 1).wavelength) << v;
        EXPECT_GT(spectrumAt(v).frequency, spectrumAt(v - 1).frequency) << v;
        EXPECT_GT(markerX(v), markerX(v - 1)) << v;
    }
}

TEST(SpectrumScale, BoundsAreExclusive) {
    EXPECT_FALSE(bandFor(5e5f));
    EXPECT_FALSE(bandFor(2e6f));
    EXPECT_EQ(bandFor(2.0001e6f)->name, "Shortwave Radio");
    EXPECT_EQ(bandFor(1.9999e6f)->name, "AM Radio");
}

TEST(SpectrumScale, PositionsOutsideTheSliderTakeTheNearerEnd) {
    EXPECT_EQ(spectrumAt(-40).wavelength, spectrumAt(0).wavelength);
    EXPECT_EQ(spectrumAt(5000).frequency, spectrumAt(1000).frequency);
    EXPECT_EQ(markerX(-1), markerX(0));
    EXPECT_EQ(markerX(1001), markerX(1000));
}

TEST(WaveSketch, SwingAndStart) {
    const draw::Picture sketch = waveSketch(500, 70);
    const auto& items = sketch.items();
    ASSERT_EQ(items.size(), 500u);
    EXPECT_EQ(items[0].from.x, -1);
    EXPECT_EQ(items[0].from.y, 35);
    EXPECT_EQ(items[0].to.x, 0);
    EXPECT_EQ(items[0].to.y, 40);
    EXPECT_EQ(items[0].color, kSketchColour);
    EXPECT_EQ(items[0].penWidth, 3);
    double lo = 1e9, hi = -1e9;
    for (const draw::Item& d : items) {
        lo = std::min(lo, d.to.y);
        hi = std::max(hi, d.to.y);
    }
    EXPECT_NEAR(lo, 15, 0.1);
    EXPECT_NEAR(hi, 65, 0.1);
    // One period is 4000 pi / 500, about 25 pixels.
    EXPECT_NEAR(items[100].to.y, std::float_t(40 + 25 * std::sin(100 * 500 / 2000.0)), 1e-4);
}

TEST(WaveSketch, PositionZeroIsFlat) {
    const draw::Picture flat = waveSketch(0, 70);
    for (const draw::Item& d : flat.items()) EXPECT_EQ(d.to.y, 40);
}

}  // namespace
}  // namespace orrimax::optics
