#pragma once
// What the orbits window shows, as a model the window renders: the three input
// fields (A and B in AU, the eccentricity e), the planet chooser, the two
// sliders that shape the picture, the seven result lines, the pointer
// read-out, the AU / metre converters and the page shown.
//
// The sliders (0..400) are pixels of the orbit picture: the width slider is
// the orbit's full width W, the height slider gives its full height
// H = 400 − value. `graphScale` is the semi-axis in AU that a slider at 400
// stands for: the major semi-axis of the last planet choice or Calculate.
// Two gates keep the sliders, which this model moves itself after a planet
// choice or Calculate, from rewriting the fields: `trigger` (while not 1 a
// slider move does nothing) and `onAndOff` (while not 1 the fields are left
// alone).
//
// Inputs with no orbit (A not above 0, B below 0, or a value that is not a
// number) never put "NaN" into a field: Calculate explains in a message and
// the results go blank (captions only). A B above A is explained too, and
// the orbit is then worked out with B as its major axis, in every figure.
//
// A field the model fills itself (B from a planet's A and e, e from typed
// axes, A, B and e from the sliders) shows four decimals, but the figures,
// the sliders and the read-out use the value it was rounded from, as long as
// the field is not typed into. The eccentricity from two axes is taken from
// their ratio, so equal axes give 0 at any scale.
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/orbits/orbit_figures.h"
#include "core/draw/picture.h"

namespace orrimax::orbits {

// One row of the planet chooser: caption, A and e as written into the fields.
// A row without texts leaves the fields as they are; Custom empties them.
struct PlanetRow {
    const char* caption;
    const char* aText;  // nullptr: leave the fields
    const char* eText;
};
inline constexpr std::array<PlanetRow, 13> kPlanetRows{{
    {"Select Planet", nullptr, nullptr},
    {"Mercury", "0.3871", "0.2056"},
    {"Venus", "0.7233", "0.0068"},
    {"Earth", "1.0", "0.0167"},
    {"Mars", "1.5237", "0.0934"},
    {"Jupiter", "5.2028", "0.0483"},
    {"Saturn", "9.5388", "0.0560"},
    {"Uranus", "19.1914", "0.0461"},
    {"Neptune", "30.0611", "0.0097"},
    {"Pluto", "39.5294", "0.2482"},
    {"", nullptr, nullptr},
    {"Haley's Comet", "17.8792", "0.967"},
    {"Custom", "", ""},
}};
inline constexpr int kFirstPlanetRow = 2;  // Venus, chosen as the window opens

// Pages of the middle column.
enum class OrbitPage { Kepler = 0, Orbit = 1, MoreEquations = 2 };

inline constexpr const char* kMajorSmallerMessage = "The major axis must be larger than the minor axis.";
inline constexpr const char* kNoOrbitMessage =
    "There is no orbit for these axes. Enter a semi-major axis A greater than 0 AU and a semi-minor "
    "axis B from 0 AU up to A.";

struct OrbitFields {
    std::string a, b, e;  // aaxis, baxis, ecc
    friend bool operator==(const OrbitFields&, const OrbitFields&) = default;
};

inline void PrintTo(const OrbitFields& f, std::ostream* os) { *os << "{" << f.a << " | " << f.b << " | " << f.e << "}"; }

class OrbitsModel {
public:
    OrbitsModel();

    // The window opens: Venus is chosen, the orbit page shows, the gates open.
    void open();

    // A planet row chosen (by the user or by code).
    void choosePlanet(int row);
    // The Calculate button; the message to show first, if any.
    std::optional<std::string> calculate();
    // The sliders moved to these values (by the user).
    void moveSliders(int widthSlider, int heightSlider);
    // The pointer at column x of the orbit canvas: the read-out shows the
    // point of the orbit as drawn there, from the axes in the fields: the
    // larger along the major axis, across a wide or round picture and
    // upright in a tall one. Axes with no orbit (A not above 0, B below 0)
    // read "--".
    void pointAt(int x);

    // Typed texts.
    void setA(std::string_view text);
    void setB(std::string_view text);
    void setE(std::string_view text);
    void setAuToConvert(std::string_view text);     // au1, converted into m1
    void setMetresToConvert(std::string_view text);  // m2, converted into au2

    // Pages: the More Info / Show Graph button and the two links.
    void togglePage();
    void showPage(OrbitPage page) { page_ = page; }

    const OrbitFields& fields() const { return fields_; }
    int planetRow() const { return planetRow_; }
    int widthSlider() const { return widthSlider_; }
    int heightSlider() const { return heightSlider_; }
    double graphScale() const { return graphScale_; }
    int trigger() const { return trigger_; }
    int onAndOff() const { return onAndOff_; }
    const OrbitLines& lines() const { return lines_; }
    // The same lines in exponent form, for labels too narrow for them.
    const OrbitLines& compactLines() const { return compactLines_; }
    const draw::Picture* picture() const { return picture_ ? &*picture_ : nullptr; }
    const std::string& xReadout() const { return xReadout_; }
    const std::string& yReadout() const { return yReadout_; }
    // The same read-outs in exponent form, for a label too narrow for them.
    const std::string& xReadoutCompact() const { return xReadoutCompact_; }
    const std::string& yReadoutCompact() const { return yReadoutCompact_; }
    const std::string& auText() const { return au1_; }
    const std::string& metresResult() const { return m1_; }
    const std::string& metresText() const { return m2_; }
    const std::string& auResult() const { return au2_; }
    OrbitPage page() const { return page_; }
    const std::string& pageButtonCaption() const { return pageButton_; }

private:
    void sliderChanged();
    void reshapeFromSliders();
    void recompute();
    void redraw();
    void setSlidersForRatio(double ratio);

    // The unrounded value behind a field the model wrote; none once typed into.
    struct HeldValue {
        std::optional<double> value;
        double of(const std::string& fieldText) const;
    };
    struct HeldValues {
        HeldValue a, b, e;
    };
    double a() const { return held_.a.of(fields_.a); }
    double b() const { return held_.b.of(fields_.b); }
    double e() const { return held_.e.of(fields_.e); }

    OrbitFields fields_;
    HeldValues held_;
    int planetRow_ = 0;
    int widthSlider_ = 200, heightSlider_ = 200;
    double graphScale_ = 0;
    int trigger_ = 0, onAndOff_ = 0;
    OrbitLines lines_, compactLines_;
    std::optional<draw::Picture> picture_;
    std::string xReadout_ = "X: 1.35 AU", yReadout_ = "Y: 4.32 AU";
    std::string xReadoutCompact_ = xReadout_, yReadoutCompact_ = yReadout_;
    std::string au1_, m1_, m2_, au2_;
    OrbitPage page_ = OrbitPage::Kepler;
    std::string pageButton_ = "More Info";
};

// The eccentricity that belongs to two slider extents (the smaller over the
// larger): 0 for equal ones.
double sliderEccentricity(int widthSlider, int heightSlider);

// The read-out at canvas column x on an orbit drawn `widthSlider` pixels wide
// about the canvas's centre column 200, with semi-axes `horizontal` and
// `vertical` in AU: with u = (x − 200) / (widthSlider / 2), the offset in
// half widths of the outline (±1 at its ends), the point of the ellipse there,
//   x = u · horizontal,   y = √(1 − u²) · vertical   (the upper half).
// Non-finite values where the pointer is beyond the outline's ends or the
// orbit has no width.
struct Readout {
    double x = 0, y = 0;
};
Readout readoutAt(int x, int widthSlider, double horizontal, double vertical);

}  // namespace orrimax::orbits
