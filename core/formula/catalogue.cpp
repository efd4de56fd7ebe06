#include "core/formula/catalogue.h"

#include <array>

namespace orrimax::formula {
namespace {

using TopicAccessor = const Topic& (*)();

// Topic-list order.
constexpr std::array<TopicAccessor, kTopicCount> kTopics = {
    &kinematicsTopic,  &projectilesTopic,      &dynamicsTopic,  &workTopic,
    &energyTopic,      &momentumTopic,         &gravitationTopic, &opticsWavesTopic,
    &electromagnetismTopic, &circuitsTopic,    &thermodynamicsTopic, &modernTopic,
    &otherTopic,
};

}  // namespace

const Topic* topicAt(int topic) {
    if (topic < 0 || topic >= kTopicCount) return nullptr;
    return &kTopics[static_cast<std::size_t>(topic)]();
}

const Equation* equationAt(int topic, int equation) {
    const Topic* t = topicAt(topic);
    if (!t || equation < 0 || equation >= static_cast<int>(t->equations.size())) return nullptr;
    return &t->equations[static_cast<std::size_t>(equation)];
}

int equationKey(int topic, int equation) {
    int key = topic * 10 + equation;
    if (key < 0) return 0;
    return key < kKeyCount ? key : kKeyCount - 1;
}

}  // namespace orrimax::formula
