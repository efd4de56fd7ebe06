#pragma once
// The formula catalogue: thirteen topics in topic-list order, each with its
// equations in equation-list order. The order fixes the topic numbers, the
// equation numbers and the equation keys (topic × 10 + equation) under which
// the entered values are kept, so entries are never reordered or inserted.
//
// Each topic lives in its own file under core/formula/topics/ and is reached
// through its accessor below; the table in catalogue.cpp lists them in order.
#include <span>

#include "core/formula/equation.h"

namespace orrimax::formula {

inline constexpr int kTopicCount = 13;
// Keys run from 0 to 120; the value store has room for 256.
inline constexpr int kKeyCount = 256;

const Topic& kinematicsTopic();        // 0  core/formula/topics/kinematics.cpp
const Topic& projectilesTopic();       // 1  core/formula/topics/projectiles.cpp
const Topic& dynamicsTopic();          // 2  core/formula/topics/dynamics.cpp
const Topic& workTopic();              // 3  core/formula/topics/work.cpp
const Topic& energyTopic();            // 4  core/formula/topics/energy.cpp
const Topic& momentumTopic();          // 5  core/formula/topics/momentum.cpp
const Topic& gravitationTopic();       // 6  core/formula/topics/gravitation.cpp
const Topic& opticsWavesTopic();       // 7  core/formula/topics/optics_waves.cpp
const Topic& electromagnetismTopic();  // 8  core/formula/topics/electromagnetism.cpp
const Topic& circuitsTopic();          // 9  core/formula/topics/circuits.cpp
const Topic& thermodynamicsTopic();    // 10 core/formula/topics/thermodynamics.cpp
const Topic& modernTopic();            // 11 core/formula/topics/modern.cpp
const Topic& otherTopic();             // 12 core/formula/topics/other.cpp

// The topic at list row `topic`, or null outside 0 to 12.
const Topic* topicAt(int topic);
// The equation at row `equation` of topic `topic`, or null when there is none.
const Equation* equationAt(int topic, int equation);

// Equation key of the selected rows; a key of -1 (first topic, no equation
// selected) counts as 0. Keys outside the store are clamped into it.
int equationKey(int topic, int equation);

}  // namespace orrimax::formula
