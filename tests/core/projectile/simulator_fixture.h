#pragma once
// The projectile simulator as the window opens it, with the few readings the
// simulator tests share: a panel label's text, a set of labels at once, values
// typed and entered, and the tracking marker's lines in the graph.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/projectile/flight_picture.h"
#include "core/projectile/simulator_model.h"

namespace orrimax::projectile::testing {

using L = PanelLabel;
using F = LaunchField;

struct Opened : ::testing::Test {
    Opened() { model.open(); }
    std::string at(L l) const { return model.labels().text(l).value_or("(layout)"); }
    void expectLabels(const std::vector<std::pair<L, std::string>>& expected) const {
        for (const auto& [label, text] : expected) EXPECT_EQ(at(label), text) << labelName(label);
    }
    // Each value typed into its field and entered, in the order given.
    void typeAndEnter(const std::vector<std::pair<F, const char*>>& values) {
        for (const auto& [field, text] : values) {
            model.editLaunchField(field, text);
            model.enterLaunchField();
        }
    }
    std::size_t markerLines() const {
        std::size_t n = 0;
        for (const draw::Item& d : model.graphPicture()->items())
            n += d.op == draw::Op::Line && d.color == kTrackingMarker;
        return n;
    }
    SimulatorModel model;
};

}  // namespace orrimax::projectile::testing
