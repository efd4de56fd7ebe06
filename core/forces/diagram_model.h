#pragma once
// What the force-diagram window shows, as a model the window renders: the
// situation on show, the texts of the seven input rows and each situation's
// remembered values, the friction switch, the scene, the equation lines, the
// result labels, the selected row and the range sweep.
//
// Every change of a row's text stores the parsed value (single precision)
// for the situation on show and solves again, whether the user typed it or
// the model wrote it (a set-up's g = 9.8, the refill on a change of
// situation, the sweep); the model runs those solves in the same order.
#include <array>
#include <string>
#include <string_view>

#include "core/forces/force_solver.h"
#include "core/forces/range_sweep.h"
#include "core/forces/situation_catalogue.h"

namespace orrimax::forces {

class DiagramModel {
public:
    // Nothing on show until open().
    DiagramModel();

    // The window opens: situation A with its rows refilled and solved.
    void open();
    // A toolbar button: sets up the situation of that caption and refreshes
    // it. A caption that names no situation only refreshes the current one.
    void choose(std::string_view caption);
    // The text of row `row` changed (typed or pasted); rows outside 0..6 are ignored.
    void editRow(int row, std::string_view text);
    // The friction switch: swaps the equation lines and the scene and solves again.
    void setFriction(bool on);
    // A row took the focus. Only a row the situation shows can be selected;
    // answers whether the selection was taken.
    bool selectRow(int row);
    // The slider stands at `position`: writes the swept value into the
    // selected row (which solves). Answers false and writes nothing when no
    // shown row is selected or the value is not finite.
    bool sweep(int position, const SweepRange& range);

    // What the window shows.
    const Situation* situation() const { return situation_; }
    std::string_view title() const;
    bool rowShown(int row) const;
    std::string_view rowName(int row) const;
    std::string_view rowUnit(int row) const;
    std::string_view rowText(int row) const;
    // The value remembered for row `row` of situation `number` (0 out of range).
    float storedValue(int number, int row) const;
    bool friction() const { return friction_; }
    std::string_view scene() const { return scene_; }
    std::string_view equation(EquationLabel label) const;
    TextStyle mainStyle() const { return mainStyle_; }
    std::string_view mainText() const { return mainText_; }
    std::string_view line(int index) const;  // further lines 0 to 2
    // The same texts with their numbers in exponent form ("a = 8.66e+29m/s²"),
    // for a label too narrow for a large number's digits.
    std::string_view compactMainText() const { return mainCompact_; }
    std::string_view compactLine(int index) const;

    int selectedRow() const { return selectedRow_; }
    // "Dynamic Range" until a row is chosen, then "Dynamic Range of " and its name.
    std::string rangeCaption() const;
    // The selected row's unit beside start and end ("m" until a row is chosen).
    std::string_view rangeUnit() const;

private:
    void setUp(const Situation& s);
    void refresh();
    void solve();

    const Situation* situation_ = nullptr;
    std::array<std::array<float, kRowCount>, kSituationCount> values_{};  // [situation - 1][row]
    std::array<std::string, kRowCount> texts_;
    bool friction_ = true;
    std::string_view scene_;
    TextStyle mainStyle_ = TextStyle::Result;
    std::string mainText_, mainCompact_;
    std::array<std::string, 3> lines_, linesCompact_;
    int selectedRow_ = 0;
    bool rowChosen_ = false;
};

}  // namespace orrimax::forces
