#include "core/periodic/table_art.h"

#include <algorithm>
#include <cstdlib>

namespace orrimax::periodic {

const std::array<FamilyStyle, kFamilyCount> kFamilyStyles{{
    {Family::AlkaliMetal, "Alkali metals", {250, 182, 152}},
    {Family::AlkalineEarthMetal, "Alkaline-earth metals", {255, 232, 140}},
    {Family::TransitionMetal, "Transition metals", {191, 214, 242}},
    {Family::OtherMetal, "Other metals", {201, 220, 203}},
    {Family::Metalloid, "Metalloids", {170, 219, 210}},
    {Family::NonMetal, "Non-metals", {214, 239, 179}},
    {Family::Halogen, "Halogens", {250, 198, 226}},
    {Family::NobleGas, "Noble gases", {208, 200, 245}},
    {Family::Lanthanide, "Lanthanides", {240, 218, 190}},
    {Family::Actinide, "Actinides", {226, 202, 218}},
}};

const FamilyStyle& familyStyle(Family family) {
    for (const FamilyStyle& style : kFamilyStyles)
        if (style.family == family) return style;
    return kFamilyStyles.front();
}

namespace {

constexpr int kHeaderHeight = 11;
constexpr int kFBlockTop = 290;      // the two f-block rows lie below this
constexpr int kColumnSlack = 5;      // a column's boxes stray up to 5 points from period 4's left
constexpr int kPeriodFourFirst = 19;  // potassium: period 4 holds one box of each group 1 to 18

// The top box of group `group`: the highest main-table cell whose left lies
// within the slack of that group's box in period 4.
const ElementCell* topOfGroup(int group) {
    const ElementCell* column = elementCell(kPeriodFourFirst + group - 1);
    const ElementCell* top = nullptr;
    for (const ElementCell& cell : elementCells()) {
        if (cell.box.y >= kFBlockTop || std::abs(cell.box.x - column->box.x) > kColumnSlack) continue;
        if (!top || cell.box.y < top->box.y) top = &cell;
    }
    return top;
}

TableArt buildArt() {
    TableArt art;
    const ElementCell& first = *elementCell(1);
    const ElementCell& last = *elementCell(18);
    const int left = first.box.x, right = last.box.x + last.box.w;

    art.texts.push_back({{left, 34, right - left, 24}, "Periodic Table of the Elements", 17, true, kArtInk,
                         ArtAlign::Centre});

    for (int group = 1; group <= 18; ++group) {
        const ElementCell* top = topOfGroup(group);
        art.texts.push_back({{top->box.x, top->box.y - kHeaderHeight - 1, top->box.w, kHeaderHeight},
                             std::to_string(group), 8, false, kArtMuted, ArtAlign::Centre});
    }

    // Periods start with the alkali metals (and hydrogen).
    constexpr int kPeriodStarts[] = {1, 3, 11, 19, 37, 55, 87};
    for (int period = 1; period <= 7; ++period) {
        const CellBox& box = elementCell(kPeriodStarts[period - 1])->box;
        art.texts.push_back({{box.x - 16, box.y, 13, box.h}, std::to_string(period), 8, false, kArtMuted,
                             ArtAlign::Right});
    }

    // The colour key fills the gap over the transition metals: from right of
    // group 2 to left of group 13, between period 1's boxes and period 4's
    // group numbers.
    const CellBox& groupTwo = elementCell(4)->box;
    const CellBox& groupThirteen = elementCell(5)->box;
    const int keyLeft = groupTwo.x + groupTwo.w + 10;
    const int keyWidth = groupThirteen.x - 8 - keyLeft;
    const int keyTop = first.box.y + 3;
    constexpr int kKeyRow = 14, kSwatch = 10;
    for (std::size_t i = 0; i < kFamilyStyles.size(); ++i) {
        const int column = static_cast<int>(i) / 5, row = static_cast<int>(i) % 5;
        const int x = keyLeft + column * (keyWidth / 2), y = keyTop + row * kKeyRow;
        art.swatches.push_back({{x, y + 2, kSwatch, kSwatch}, kFamilyStyles[i].fill});
        art.texts.push_back({{x + kSwatch + 4, y, keyWidth / 2 - kSwatch - 6, 14}, std::string(kFamilyStyles[i].caption),
                             9, false, kArtInk, ArtAlign::Left});
    }

    // Captions of the f-block rows, right-aligned before their first box.
    for (const int number : {57, 89}) {
        const CellBox& box = elementCell(number)->box;
        art.texts.push_back({{left, box.y, box.x - 6 - left, box.h}, number == 57 ? "Lanthanides" : "Actinides", 9,
                             true, kArtMuted, ArtAlign::Right});
    }

    // The hover strip's labels sit at y 375; the panel frames them with a
    // caption over each.
    art.hoverPanel = {left, 356, right - left, 44};
    for (const StripLabel& label : kHoverStrip)
        art.texts.push_back({{label.box.x, 360, label.box.w, 12}, std::string(label.caption), 9, false, kArtMuted,
                             ArtAlign::Centre});
    return art;
}

}  // namespace

const TableArt& tableArt() {
    static const TableArt art = buildArt();
    return art;
}

}  // namespace orrimax::periodic
