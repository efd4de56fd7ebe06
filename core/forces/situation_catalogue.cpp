#include "core/forces/situation_catalogue.h"

namespace orrimax::forces {
namespace {

// Rows shared by several situations.
constexpr InputRow kMassOne{"m₁ =", "kg"}, kMassTwo{"m₂ =", "kg"}, kGravity{"g =", "m/s²"},
    kKinetic{"µk =", ""}, kStatic{"µs =", ""}, kThetaOne{"θ₁ =", "º"}, kThetaTwo{"θ₂ =", "º"},
    kNone{"", ""};

constexpr std::string_view kNoMassTwo = "m₂:    ";

// The equation texts are shown exactly as written here, blanks included.
const std::array<Situation, kSituationCount> kSituations{{
    {'A', 1, "Block pulled along with a tension", 6, 5,
     {{kMassOne, {"T =", "N"}, {"φ =", "º"}, kKinetic, kStatic, kGravity, kNone}},
     "fbd_simA", "fbd_simA_alt", "Force_Set_A",
     {"m₁:    ΣFx = T·cosφ - μ(m₁g - T·sinφ) = m₁a", "m₁:    ΣFy = N + T·sinφ - m₁g = 0", kNoMassTwo, kNoMassTwo,
      "m₁:    ΣFx = T·cosφ = m₁a", "m₁:    ΣFy = N + T·sinφ - m₁g = 0", kNoMassTwo, kNoMassTwo}},
    // g is in m/s² and µs has no unit, as in every other situation.
    {'B', 2, "Block on an angled ramp", 4, 1,
     {{{"θ =", "º"}, kGravity, kKinetic, kStatic, kNone, kNone, kNone}},
     "fbd_simB", "fbd_simB_alt", "Force_Set_B",
     {"m₁:    ΣFx = g(m₁·sinθ-µm₁·cosθ) = m₁a", "m₁:    ΣFy = N - m₁g·cosθ = 0", kNoMassTwo, kNoMassTwo,
      "m₁:    ΣFx = m₁g·sinθ= m₁a", "m₁:    ΣFy = N - m₁g·cosθ = 0", kNoMassTwo, kNoMassTwo}},
    // On the ramp the normal force balances m₁g·cosθ, not m₁g.
    {'C', 3, "Block being pulled up a ramp", 7, 4,
     {{kMassOne, {"θ =", "º"}, {"T =", "N"}, {"ɸ =", "º"}, kGravity, kKinetic, kStatic}},
     "fbd_simC", "fbd_simC_alt", "Force_Set_C",
     {"m₁:    ΣFx = m₁g·sinθ - T·cosφ - µ(m₁g·cosθ - T·sinφ) = m₁a", "m₁:    ΣFy = N + T·sinφ - m₁g·cosθ = 0",
      kNoMassTwo, kNoMassTwo, "m₁:    ΣFx = m₁g·sinθ - T·cosφ = m₁a", "m₁:    ΣFy = N + T·sinφ - m₁g·cosθ = 0",
      kNoMassTwo, kNoMassTwo}},
    {'D', 4, "Block being pulled down a ramp", 7, 4,
     {{kMassOne, {"θ =", "º"}, {"T =", "N"}, {"ɸ =", "º"}, kGravity, kKinetic, kStatic}},
     "fbd_simD", "fbd_simD_alt", "Force_Set_D",
     {"m₁:    ΣFx = T·cosφ - m₁g·sinθ - µ(m₁g·cosθ - T·sinφ) = m₁a", "m₁:    ΣFy = N + T·sinφ - m₁g·cosθ = 0",
      kNoMassTwo, kNoMassTwo, "m₁:    ΣFx = T·cosφ - m₁g·sinθ = m₁a", "m₁:    ΣFy = N + T·sinφ - m₁g·cosθ = 0",
      kNoMassTwo, kNoMassTwo}},
    {'E', 5, "Half-Atwood", 5, 2,
     {{kMassOne, kMassTwo, kGravity, kKinetic, kStatic, kNone, kNone}},
     "fbd_simE", "fbd_simE_alt", "Force_Set_E",
     {"m₁:    ΣFx = T - µ·m₁g = m₁a", "m₁:    ΣFy = N - m₁g = 0", "m₂:    ΣFx = 0", "m₂:    ΣFy = m₂g - T = m₂a",
      "m₁:    ΣFx = T = m₁a", "m₁:    ΣFy = N - m₁g = 0", "m₂:    ΣFx = 0", "m₂:    ΣFy = m₂g - T = m₂a"}},
    {'F', 6, "Angled Half-Atwood (Down)", 6, 3,
     {{kMassOne, kThetaOne, kMassTwo, kGravity, kKinetic, kStatic, kNone}},
     "fbd_simF", "fbd_simF_alt", "Force_Set_F",
     {"m₁:    ΣFx = T - m₁g·sinθ₁ - µm₁g·cosθ₁ = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0", "m₂:    ΣFx = 0",
      "m₂:    ΣFy = m₂g - T = m₂a", "m₁:    ΣFx = T - m₁g·sinθ₁ = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0",
      "m₂:    ΣFx = 0", "m₂:    ΣFy = m₂g - T = m₂a"}},
    {'G', 7, "Angled Half-Atwood (Down)", 6, 3,
     {{kMassOne, kThetaOne, kMassTwo, kGravity, kKinetic, kStatic, kNone}},
     "fbd_simG", "fbd_simG_alt", "Force_Set_G",
     {"m₁:    ΣFx = m₁g·sinθ₁ - µm₁g·cosθ₁ - T = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0", "m₂:    ΣFx = 0",
      "m₂:    ΣFy = T - m₂g = m₂a", "m₁:    ΣFx = m₁g·sinθ₁ - T = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0",
      "m₂:    ΣFx = 0", "m₂:    ΣFy = T - m₂g = m₂a"}},
    // Mass two's own acceleration term is m₂a.
    {'H', 8, "Dual Angled Half-Atwood (Up)", 7, 4,
     {{kMassOne, kThetaOne, kMassTwo, kThetaTwo, kGravity, kKinetic, kStatic}},
     "fbd_simH", "fbd_simH_alt", "Force_Set_H",
     {"m₁:    ΣFx = m₁g·sinθ₁ - µm₁g·cosθ₁ - T = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0",
      "m₂:    ΣFx = T - m₂g·sinθ₂ - µm₂g·cosθ₂ = m₂a", "m₂:    ΣFy = N₂ - m₂g·cosθ₂ = 0",
      "m₁:    ΣFx = m₁g·sinθ₁ - T = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0", "m₂:    ΣFx = T - m₂g·sinθ₂ = m₂a",
      "m₂:    ΣFy = N₂ - m₂g·cosθ₂ = 0"}},
    {'I', 9, "Angled Half-Atwood (Up)", 7, 4,
     {{kMassOne, kThetaOne, kMassTwo, kThetaTwo, kGravity, kKinetic, kStatic}},
     "fbd_simI", "fbd_simI_alt", "Force_Set_I",
     {"m₁:   ΣFx = T - m₁g·sinθ₁ - µm₁g·cosθ₁ = m₁a", "m₁:   ΣFy = N₁ - m₁g·cosθ₁ = 0",
      "m₂:   ΣFx = m₂g·sinθ₂ - µm₂g·cosθ₂ - T = m₂a", "m₂:   ΣFy = N₂ - m₂g·cosθ₂ = 0",
      "m₁:   ΣFx = T - m₁g·sinθ₁= m₁a", "m₁:   ΣFy = N₁ - m₁g·cosθ₁ = 0", "m₂:   ΣFx = m₂g·sinθ₂ - T = m₂a",
      "m₂:   ΣFy = N₂ - m₂g·cosθ₂ = 0"}},
    // In J mass two rises, with or without friction.
    {'J', 10, "Atwood (Up)", 3, 2, {{kMassOne, kMassTwo, kGravity, kNone, kNone, kNone, kNone}},
     "fbd_simJ", "fbd_simJ", "Force_Set_J",
     {"m₁:    ΣFx = 0", "m₁:    ΣFy = m₁g - T = m₁a", "m₂:    ΣFx = 0", "m₂:    ΣFy = T - m₂g = m₂a",
      "m₁:     ΣFx = 0", "m₁:     ΣFy = m₁g - T = m₁a", "m₂:    ΣFx = 0", "m₂:     ΣFy = T - m₂g = m₂a"}},
    {'K', 11, "Atwood (Down)", 3, 2, {{kMassOne, kMassTwo, kGravity, kNone, kNone, kNone, kNone}},
     "fbd_simK", "fbd_simK", "Force_Set_K",
     {"m₁:    ΣFx = 0", "m₁:    ΣFy = T - m₁g = m₁a", "m₂:    ΣFx = 0", "m₂:    ΣFy = m₂g - T= m₂a",
      "m₁:     ΣFx = 0", "m₁:     ΣFy = T - m₁g = m₁a", "m₂:    ΣFx = 0", "m₂:     ΣFy = m₂g - T= m₂a"}},
    {'L', 12, "Mass on a string", 3, 2, {{kMassOne, {"T =", "N"}, kGravity, kNone, kNone, kNone, kNone}},
     "fbd_simL", "fbd_simL", "Force_Set_L",
     {"m₁:    ΣFx = 0", "m₁:    ΣFy = T - m₁g = m₁a", kNoMassTwo, kNoMassTwo, "m₁:    ΣFx = 0",
      "m₁:    ΣFy = T - m₁g = m₁a", kNoMassTwo, "m₂:     "}},
    {'M', 13, "Mass on two angled tensions", 4, 3, {{kMassOne, kThetaOne, kThetaTwo, kGravity, kNone, kNone, kNone}},
     "fbd_simM", "fbd_simM", "Force_Set_M",
     {"m₁:    ΣFx = T₂·cosθ₂ - T₁·cosθ₁ = 0", "m₁:    ΣFy = T₂·sinθ₂ + T₁·sinθ₁ - m₁g = 0", kNoMassTwo, kNoMassTwo,
      "m₁:    ΣFx = T₂·cosθ₂ - T₁·cosθ₁ = 0", "m₁:    ΣFy = T₂·sinθ₂ + T₁·sinθ₁ - m₁g = 0", kNoMassTwo, kNoMassTwo}},
}};

}  // namespace

const std::array<Situation, kSituationCount>& situations() { return kSituations; }

const Situation* situationByNumber(int number) {
    if (number < 1 || number > kSituationCount) return nullptr;
    return &kSituations[static_cast<std::size_t>(number - 1)];
}

const Situation* situationByCaption(std::string_view caption) {
    for (const Situation& s : kSituations)
        if (caption.size() == 1 && caption[0] == s.letter) return &s;
    return nullptr;
}

}  // namespace orrimax::forces
