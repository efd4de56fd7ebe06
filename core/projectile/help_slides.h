#pragma once
// The simulator's seventeen help slides: titles as the slide menu lists them
// (em dashes U+2014, spellings as they stand) and the picture of each. The
// picture of the last slide is stored under the resource name "rhelppage161".
// A small selection model: the current slide and whether "<" and ">" may step.
#include <array>
#include <cstddef>
#include <string_view>

namespace orrimax::projectile {

struct HelpSlide {
    std::string_view title;
    std::string_view picture;   // the slide's picture name
    std::string_view resource;  // the stored resource the picture is opened from
};

inline constexpr std::array<HelpSlide, 17> kHelpSlides = {{
    {"Welcome", "rhelppage0", "rhelppage0"},
    {"Introduction to Projectile Motion", "rhelppage1", "rhelppage1"},
    {"Horizontally Launched Projectiles", "rhelppage2", "rhelppage2"},
    {"Projectile Angle Properties", "rhelppage3", "rhelppage3"},
    {"Velocity Components", "rhelppage4", "rhelppage4"},
    {"Velocity Components through Time", "rhelppage5", "rhelppage5"},
    {"Maximum Height Properties", "rhelppage6", "rhelppage6"},
    {"Example I — Finding Max Height (1)", "rhelppage7", "rhelppage7"},
    {"Example I — Finding Max Height (2)", "rhelppage8", "rhelppage8"},
    {"Example I — Finding Final Horizontal Position", "rhelppage9", "rhelppage9"},
    {"Example I — Finding the Magnitude of Velocity", "rhelppage10", "rhelppage10"},
    {"Example I — Finding the Angle", "rhelppage11", "rhelppage11"},
    {"Example II —Horizontally Luanched Projectile from a Height", "rhelppage12", "rhelppage12"},
    {"Example III — Angled Launch from a Height (1)", "rhelppage13", "rhelppage13"},
    {"Example III — Angled Launch from a Height (2)", "rhelppage14", "rhelppage14"},
    {"Drag Projectile Motion — Vertical and Horizontal Position", "rhelppage15", "rhelppage15"},
    {"Variable Abbreviations", "rhelppage16", "rhelppage161"},
}};

class HelpSlideSelection {
public:
    int index() const { return index_; }
    const HelpSlide* current() const {
        return index_ >= 0 && index_ < static_cast<int>(kHelpSlides.size()) ? &kHelpSlides[index_] : nullptr;
    }
    bool canGoBack() const { return index_ != 0; }
    bool canGoForward() const { return index_ != last(); }

    // Selecting a row outside 0..16 selects nothing; false when nothing changed.
    bool select(int row) {
        if (row < 0 || row > last() || row == index_) return false;
        index_ = row;
        return true;
    }
    bool forward() { return index_ < last() && select(index_ + 1); }
    bool back() { return index_ > 0 && select(index_ - 1); }

private:
    static constexpr int last() { return static_cast<int>(kHelpSlides.size()) - 1; }
    int index_ = 0;
};

}  // namespace orrimax::projectile
