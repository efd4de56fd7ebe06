// The catalogue's shape: topic order, equation counts and keys, and the
// consistency of every equation's data.
#include <gtest/gtest.h>

#include "core/formula/catalogue.h"

namespace orrimax::formula {
namespace {

struct TopicShape {
    const char* name;
    int equations;
};

const TopicShape kShapes[kTopicCount] = {
    {"Kinematics", 9},     {"Projectiles", 9},      {"Dynamics", 8},   {"Work", 2},
    {"Energy", 7},         {"Momentum", 5},         {"Gravitation", 6}, {"Optics & Waves", 6},
    {"Electromagnetism", 7}, {"Circuits", 8},       {"Thermodynamics", 4}, {"Modern", 4},
    {"Other", 1},
};

TEST(Catalogue, TopicsInListOrder) {
    int total = 0;
    for (int t = 0; t < kTopicCount; ++t) {
        const Topic* topic = topicAt(t);
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->index, t);
        EXPECT_EQ(topic->name, kShapes[t].name);
        EXPECT_EQ(static_cast<int>(topic->equations.size()), kShapes[t].equations) << topic->name;
        total += static_cast<int>(topic->equations.size());
    }
    EXPECT_EQ(total, 76);
    EXPECT_EQ(topicAt(-1), nullptr);
    EXPECT_EQ(topicAt(13), nullptr);
}

TEST(Catalogue, EquationLookup) {
    EXPECT_EQ(equationAt(0, 0)->listText, "Horizontal Position");
    EXPECT_EQ(equationAt(12, 0)->listText, "Percent Error");
    EXPECT_EQ(equationAt(12, 1), nullptr);
    EXPECT_EQ(equationAt(0, -1), nullptr);
    EXPECT_EQ(equationAt(13, 0), nullptr);
}

TEST(Catalogue, Keys) {
    EXPECT_EQ(equationKey(0, 0), 0);
    EXPECT_EQ(equationKey(0, -1), 0);   // first topic, nothing selected
    EXPECT_EQ(equationKey(4, -1), 39);  // the unused tenth key of the topic before
    EXPECT_EQ(equationKey(6, 5), 65);
    EXPECT_EQ(equationKey(12, 0), 120);
}

TEST(Catalogue, EveryEquationIsConsistent) {
    for (int t = 0; t < kTopicCount; ++t) {
        const Topic& topic = *topicAt(t);
        for (std::size_t i = 0; i < topic.equations.size(); ++i) {
            const Equation& eq = topic.equations[i];
            SCOPED_TRACE(std::string(topic.name) + " / " + std::string(eq.listText));
            EXPECT_EQ(eq.index, static_cast<int>(i));
            EXPECT_FALSE(eq.listText.empty());
            if (!eq.solvable()) continue;
            EXPECT_FALSE(eq.title.empty());
            EXPECT_FALSE(eq.picture.empty());
            EXPECT_FALSE(eq.description.empty());
            EXPECT_GE(eq.rowCount, 1);
            EXPECT_LE(eq.rowCount, kFieldCount);
            EXPECT_GE(eq.defaultUnknown, 1);
            EXPECT_LE(eq.defaultUnknown, eq.rowCount);
            for (int r = 0; r < eq.rowCount; ++r) {
                EXPECT_FALSE(eq.rows[r].keepsLabels) << "row " << r << " is shown";
                EXPECT_FALSE(eq.rows[r].label.empty()) << "row " << r;
            }
            for (const Prefill& p : eq.prefills) {
                if (p.row < 0) continue;
                EXPECT_LT(p.row, eq.rowCount);
                EXPECT_FALSE(p.text.empty());
            }
        }
    }
}

}  // namespace
}  // namespace orrimax::formula
