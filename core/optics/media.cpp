/*
 * Serves a constant table of media by row number, as a whole span or one index text at a time. The
 * table and its string literals last for the whole run, so the views handed out never dangle.
 */
#include "core/optics/media.h"

#include <array>

namespace orrimax::optics {

namespace {

// The size is fixed at 27: a row added without raising it fails to compile, and a row removed
// without lowering it leaves a blank last row.
constexpr std::array<Medium, 27> kMedia{{
    {"Vacuum 1.00000", "1.00000"},
    {"Air at STP 1.00029", "1.00029"},
    {"Ice 1.31", "1.31"},
    {"Water at 20 C 1.33", "1.33"},
    {"Acetone 1.36", "1.36"},
    {"Ethyl alcohol 1.36", "1.36"},
    {"Sugar solution(30%) 1.38", "1.38"},
    {"Fluorite 1.433", "1.433"},
    {"Fused quartz 1.46", "1.46"},
    {"Glycerine 1.473", "1.473"},
    {"Sugar solution (80%) 1.49", "1.49"},
    {"Typical crown glass 1.52", "1.52"},
    {"Crown glasses 1.52-1.62", "1.62"},
    {"Spectacle crown, C-1 1.523", "1.523"},
    {"Sodium chloride 1.54", "1.54"},
    {"Polystyrene 1.55-1.59", "1.55"},
    {"Carbon disulfide 1.63", "1.63"},
    {"Flint glasses 1.57-1.75", "1.57"},
    {"Heavy flint glass 1.65", "1.65"},
    {"Extra dense flint, EDF-3 1.7200", "1.72"},
    {"Methylene iodide 1.74", "1.74"},
    {"Sapphire 1.77", "1.77"},
    {"Rare earth flint 1.7-1.84", "1.84"},
    {"Lanthanum flint 1.82-1.98", "1.98"},
    {"Arsenic trisulfide glass 2.04", "2.04"},
    {"Diamond 2.417", "2.417"},
    {"Custom", ""},
}};

}  // namespace

std::span<const Medium> media() { return kMedia; }

// 27 rows give 26, right only while "Custom" stays last.
int customRow() { return static_cast<int>(kMedia.size()) - 1; }

std::optional<std::string_view> indexTextForRow(int row) {
    // Tested before the cast, which would turn -1 into a huge subscript.
    if (row < 0 || row >= static_cast<int>(kMedia.size())) return std::nullopt;
    const std::string_view text = kMedia[static_cast<std::size_t>(row)].indexText;
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace orrimax::optics
