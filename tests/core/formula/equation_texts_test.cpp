// Every kinematics and projectile equation, as the window shows it once
// selected: list entry, title, picture, rows, labels, units, abbreviation
// list and description, character for character.
#include <gtest/gtest.h>

#include "core/formula/session.h"

namespace orrimax::formula {
namespace {

// Expected label and unit of one of the five input rows. An entry with kept false is compared even
// when its row is hidden, so {false, "", ""} demands empty texts, while {true, "", ""} skips the
// comparison.
struct Label {
    // Set only where a selection leaves the row's texts alone. What the row then holds depends on
    // which equation was shown before, so no fixed text can be expected here;
    // HiddenRowKeepsItsLabels checks those rows through a known sequence of selections.
    bool kept;  // the row is hidden and keeps the labels it had
    // Spacing is part of the text: "vix= " and "vix = " are different labels. Signs such as ∆, θ
    // and º are compared by their encoded bytes, so a character that merely looks alike fails the
    // test.
    const char* label;
    const char* unit;
};

// One line of the abbreviation list. It is matched by its position in that list, not by input row:
// Horizontal Position has the rows a, t but lists t, a. An unused line is a pair of empty strings,
// and those are compared too.
struct Abbreviation {
    const char* abbreviation;
    const char* meaning;
};

// Expected texts of one equation. The entries of kTexts fill it by position, so moving a field
// means reordering every entry; a swap of two neighbouring strings such as listText and title
// would still compile. The pointers refer to string literals, so copying a Texts into a test
// parameter is cheap and leaves nothing to free.
struct Texts {
    // 0 is kinematics and 1 is projectiles; the test names below rest on the same numbering.
    int topic;
    // Counted from 0 within its topic, so the numbers start again at 0 for projectiles. It is also
    // the position of the equation's entry in the list.
    int equation;
    // The list entry and the title are separate texts and may differ: "Overall Angle" in the list
    // is titled "Projectile Angle".
    const char* listText;
    const char* title;
    const char* picture;
    // Shown rows come first, so 3 means that indices 0 to 2 are visible and 3 and 4 are hidden.
    // The same number is also the expected default unknown.
    int rows;
    // All five entries have to be written out, hidden rows included. An omitted trailing one would
    // become kept = false with null pointers, and the test would then compare a text with null.
    // The same holds for abbreviations.
    std::array<Label, 5> labels;
    std::array<Abbreviation, 5> abbreviations;
    const char* description;
};

// Nine equations for each of the two topics, and each pair of topic and equation may occur once
// only, because the test name is built from it. In the nested braces the outer pair belongs to
// std::array, the next to the array inside it and the innermost to a single Label or Abbreviation.
const Texts kTexts[] = {
    {0, 0, "Horizontal Position", "Horizontal Position", "Kinematics_HorizontalPosition", 5,
     {{{false, "xi = ", "m"}, {false, "vi = ", "m/s"}, {false, "a = ", "m/s²"}, {false, "t = ", "s"}, {false, "x = ", "m"}}},
     {{{"xi", "initial horizontal position in meters"}, {"vi", "initial velocity in meters per second"}, {"t", "time in seconds"}, {"a", "acceleration in meters per second squared"}, {"x", "final horizontal position in meters"}}},
     "This equation finds the horizontal position as a function of time when the initial position, initial velocity, and acceleration is known. Set a = 0 m/s² when an object is moving at a constant speed. The first derivative of this function is velocity as a function of time and the second derivative of this function is the acceleration function."},
    {0, 1, "Vertical Position", "Vertical Position", "Kinematics_VerticalPosition", 5,
     {{{false, "yi = ", "m"}, {false, "vi = ", "m/s"}, {false, "a = ", "m/s²"}, {false, "t = ", "s"}, {false, "y = ", "m"}}},
     {{{"yi", "initial vertical position in meters"}, {"vi", "initial velocity in meters per second"}, {"t", "time in seconds"}, {"a", "acceleration in meters per second squared"}, {"y", "final vertical position in meters"}}},
     "This equation gives the vertical position as a function of time. If an object is under the influence of gravity such as a ball dropped from a height, set a = -9.8 m/s².  The first derivative of this function is velocity as a function of time and the second derivative of this function is the acceleration function."},
    {0, 2, "Linear Acceleration", "Linear Acceleration", "Kinematics_LinearAcceleration", 4,
     {{{false, "vi = ", "m/s"}, {false, "vf = ", "m/s"}, {false, "∆t = ", "s"}, {false, "a = ", "m/s²"}, {true, "", ""}}},
     {{{"vi", "initial velocity in meters per second"}, {"vf", "final velocity in meters per second"}, {"∆t", "change of time in seconds"}, {"a", "acceleration in meters per second squared"}, {"", ""}}},
     "Acceleration is defined as the change of velocity (m/s) over the change of time (s) which gives a unit of m/s/s or m/s². This unit represents the change of velocity per second. For example, if the acceleration is 5 m/s² then the object is gaining 5 m/s of velocity every second."},
    {0, 3, "Centripetal Acceleration", "Centripetal Acceleration", "Kinematics_Centripetal", 3,
     {{{false, "v = ", "m/s"}, {false, "r = ", "m"}, {false, "a = ", "m/s²"}, {false, "D = ", "U"}, {false, "E = ", "U"}}},
     {{{"v", "velocity in meters per second"}, {"r", "radius in meters to the center of the circle"}, {"a", "centripetal acceleration in m/s² directed to the center of the circle"}, {"", ""}, {"", ""}}},
     "When an object goes around in a circular path even at a constant speed, there is a circular acceleration directed toward the center of the circle."},
    {0, 4, "Instantaneous Velocity", "Instantaneous Velocity", "Kinematics_InstantaneousVelocity", 4,
     {{{false, "vi = ", "m/s"}, {false, "a = ", "m/s²"}, {false, "t = ", "s"}, {false, "vf = ", "m/s"}, {false, "E = ", "U"}}},
     {{{"vi", "initial velocity in meters per second"}, {"a", "acceleration in meters per second squared"}, {"t", "clock time in seconds"}, {"vf", "final velocity in meters per second"}, {"", ""}}},
     "The first derivative of the position function gives you this — the velocity as a function of time. More simply, this function tells you the object's exact velocity at a given point in time when the initial velocity and acceleration is known."},
    {0, 5, "Velocity thru Displacement", "Velocity through a displacement", "Kinematics_VelocityThruDisplacement", 4,
     {{{false, "vi = ", "m/s"}, {false, "a = ", "m/s²"}, {false, "∆x = ", "m"}, {false, "vf = ", "m/s"}, {true, "", ""}}},
     {{{"vi", "initial velocity in meters per second"}, {"a", "acceleration in meters per second squared"}, {"∆x", "change of posiition in meters — can be vertical or horizontal"}, {"vf", "final velocity in meters per second"}, {"", ""}}},
     "Find the final velocity of an object as it accelerates through a given displacement when the time interval is unknown."},
    {0, 6, "Average Velocity (1)", "Average Velocity", "Kinematics_AverageVelocity", 4,
     {{{false, "x = ", "m"}, {false, "xi = ", "m"}, {false, "∆t = ", "s"}, {false, "v = ", "m/s"}, {false, "E = ", "U"}}},
     {{{"x", "final position in meters"}, {"xi", "initial position in meters"}, {"∆t", "change in time in seconds"}, {"v", "velocity in meters per second"}, {"", ""}}},
     "Average velocity is defined at the change of position over the change of time giving a unit of meters per second."},
    {0, 7, "Average Velocity (2)", "Average Velocity (2)", "Kinematics_AverageVelocity2", 3,
     {{{false, "vi = ", "m/s"}, {false, "vf = ", "m/s"}, {false, "v = ", "m/s"}, {false, "D = ", "U"}, {false, "E = ", "U"}}},
     {{{"vi", "the initial velocity in meters per second"}, {"vf", "the final velocity in meters per second"}, {"v", "the average velocity in meters per second"}, {"", ""}, {"", ""}}},
     "The midpoint between the initial and final velocity is the average velocity"},
    {0, 8, "Linear Velocity (circular)", "Linear velocity around a circle", "Kinematics_circularlinear", 3,
     {{{false, "r = ", "m"}, {false, "t = ", "s"}, {false, "v = ", "m/s"}, {false, "", ""}, {false, "", ""}}},
     {{{"r", "the radius in meters to the center of the circle"}, {"t", "the time period to complete one rotation around the circle in seconds"}, {"v", "the linear velocity in meters per second"}, {"", ""}, {"", ""}}},
     "The linear velocity of an object going around a circular path with a circumference of C = 2πr"},
    {1, 0, "Initial Horizontal Velocity", "Horizontal Velocity Components", "Projectile_Xcomponent", 3,
     {{{false, "vi = ", "m/s"}, {false, "θ = ", "º"}, {false, "vix= ", "m/s"}, {false, "D = ", "U"}, {false, "E = ", "U"}}},
     {{{"vi", "initial velocity in meters per second"}, {"θ", "the launch angle measured in degrees"}, {"vix", "the amount of velocity in the x-direction in meters per second"}, {"", ""}, {"", ""}}},
     "The initial horizontal velocity component of a projectile in the x-direction. The initial velocity is broken into two velocity components; the horizontal and vertical. These velocity components tell you much velocity there is in the x and y-dimensions."},
    {1, 1, "Initial Vertical Velocity", "Vertical Velocity Components", "Projectile_Ycomponent", 3,
     {{{false, "vi = ", "m/s"}, {false, "θ = ", "º"}, {false, "viy= ", "m/s"}, {false, "D = ", "U"}, {false, "E = ", "U"}}},
     {{{"vi", "initial velocity in meters per second"}, {"θ", "the launch angle measured in degrees"}, {"viy", "the amount of velocity in the y-direction in meters/second"}, {"", ""}, {"", ""}}},
     "The initial vertical velocity component of a projectile in the y-direction. The initial velocity is broken into two velocity components; the horizontal and vertical. These velocity components tell you much velocity there is in the x and y-dimensions."},
    {1, 2, "Horizontal Position", "Horizontal Position", "Projectile_HorizontalPosition", 4,
     {{{false, "xi = ", "m"}, {false, "vix = ", "m/s"}, {false, "t = ", "s"}, {false, "x = ", "m"}, {false, "E = ", "U"}}},
     {{{"xi", "the initial position in meters"}, {"vix", "the initial horizontal horizontal velocity in meters/second"}, {"t", "the clock time in seconds"}, {"x", "the final horizontal position in meters"}, {"", ""}}},
     "This gives the projectile's horizontal position as a function of time. There is no acceleration term in this equation since projectiles do not accelerate in the x-direction, but only the y-direction."},
    {1, 3, "Vertical Position", "Vertical Position", "Projectile_VerticalPosition", 5,
     {{{false, "yi = ", "m"}, {false, "viy = ", "m/s"}, {false, "t = ", "s"}, {false, "g = ", "m/s²"}, {false, "y= ", "m"}}},
     {{{"yi", "the initial vertical position in meters"}, {"viy", "the initial vertical horizontal velocity in meters/second"}, {"t", "the clock time in seconds"}, {"g", "the strength of gravity in meters per second squared"}, {"y", "the final horizontal height in meters"}}},
     "The vertical position of the projectile as a function of time. Unlike the horizontal position equation this equation does have the term g because projectiles are affected by the force of gravity in the y-direction"},
    {1, 4, "Horizontal Range", "Horizontal Range", "Projectile_range", 4,
     {{{false, "vi = ", "m/s"}, {false, "θ = ", "º"}, {false, "g = ", "m/s²"}, {false, "∆x = ", "m"}, {false, "E = ", "U"}}},
     {{{"vi", "the initial velocity in meters per second"}, {"θ", "the launch angle measured in degrees"}, {"g", "the strength of gravity in meters per second squared"}, {"∆x", "the change in horizontal position measured in meters"}, {"", ""}}},
     "The range equation calculates the total change in horizontal position or simply the horizontal displacement of a projectile. The equation assumes the projectile is launched and then lands at the same height  — usually the ground level."},
    {1, 5, "Overall Velocity", "Overall Velocity", "Projectile_overallVelocity", 3,
     {{{false, "vx = ", "m/s"}, {false, "vy = ", "m/s"}, {false, "v = ", "m/s"}, {false, "D = ", "U"}, {false, "E = ", "U"}}},
     {{{"vx", "horizontal velocity in meters per second"}, {"vy", "vertical velocity in meters per second"}, {"v", "overall velocity in meters per second"}, {"", ""}, {"", ""}}},
     "The overall velocity of a projectile is made up of two parts: the horizontal and vertical velocity component. These components make up the adjacent and opposite sides of a triangle and the overall velocity is found by using the pythagoren theorem to find the hypotenuse."},
    {1, 6, "Overall Angle", "Projectile Angle", "Projectile_Angle", 3,
     {{{false, "vx = ", "m/s"}, {false, "vy = ", "m/s"}, {false, "θ = ", "º"}, {false, "", ""}, {false, "", ""}}},
     {{{"vx", "horizontal velocity in meters per second"}, {"vy", "vertical velocity in meters per second"}, {"θ", "angle of the projectile measured in degrees"}, {"", ""}, {"", ""}}},
     "A projectile's angle can be found using the horizontal (vx) and vertical velocity (vy) components by applying tangent to the velocity vector triangle"},
    {1, 7, "Vertical Velocity (time)", "Vertical Velocity (time)", "Projectile_verticalVelocity", 4,
     {{{false, "viy = ", "m/s"}, {false, "g = ", "m/s2"}, {false, "t = ", "s"}, {false, "vfy = ", "m/s"}, {false, "E = ", "U"}}},
     {{{"viy", "initial vertical velocity in meters per second"}, {"g", "the strength of gravity in meters per second squared"}, {"t", "time in seconds"}, {"vfy", "the final vertical velocity in meters per second"}, {"", ""}}},
     "The horizontal velocity of a projectile doesnt change because there is no force i the x-direction, but the vertical velocity changes by -9.8 m/s every second due to the acceleration of gravity in the y-direction"},
    {1, 8, "Vertical Velocity (displacement)", "Vertical Velocity (displacement)", "Projectile_verticalVelocity2", 4,
     {{{false, "viy = ", "m/s"}, {false, "g = ", "m/s²"}, {false, "∆y = ", "m"}, {false, "vfy = ", "m/s"}, {false, "E = ", "U"}}},
     {{{"viy", "initial vertical velocity in meters per second"}, {"g", "the strength of gravity in meters per second squared"}, {"∆y", "vertical displacement in meters"}, {"vfy", "the final vertical velocity in meters per second"}, {"", ""}}},
     "This equation finds the final vertical velocity through a vertical displacement — it is a useful equation when you do not know the time."},
};

// Holds no state of its own; each test builds its own session. The parameterized tests run under
// the suite name Table/EquationTexts, apart from the plain EquationTexts test at the end, so a
// filter for one does not select the other.
class EquationTexts : public ::testing::TestWithParam<Texts> {};

// Drives a fresh session to one equation and compares everything it then reports with the table
// entry. Because no field is edited and no unknown is chosen, the values seen are those that
// selecting alone produces.
TEST_P(EquationTexts, ShownAsSelected) {
    const Texts& t = GetParam();
    FormulaSession s;
    s.open();
    // The topic has to come first, since the equation number is an index within the current topic.
    s.selectTopic(t.topic);
    s.selectEquation(t.equation);
    // The expected side is a const char*, so these comparisons look at characters only while the
    // session's side is a string class; EXPECT_EQ compares two plain char pointers by address.
    EXPECT_EQ(s.equationRows()[static_cast<std::size_t>(t.equation)].listText, t.listText);
    EXPECT_EQ(s.title(), t.title);
    EXPECT_EQ(s.picture(), t.picture);
    EXPECT_EQ(s.description(), t.description);
    EXPECT_EQ(s.rowsShown(), t.rows);
    // Unknowns are numbered from 1 and row indices from 0. Linear Acceleration shows 4 rows, so
    // unknown 4 is the row at index 3, "a = ".
    EXPECT_EQ(s.unknownOf(s.key()), t.rows);  // the last shown row is solved for
    // Runs over all five rows rather than t.rows, so that the hidden ones are checked as well; the
    // streamed r names the failing row.
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(s.rowShown(r), r < t.rows) << r;
        const Label& l = t.labels[static_cast<std::size_t>(r)];
        // Being hidden is no reason to skip: Centripetal Acceleration shows three rows, yet "D = "
        // and "E = " are still expected in the other two.
        if (!l.kept) {
            EXPECT_EQ(s.label(r), l.label) << r;
            EXPECT_EQ(s.unit(r), l.unit) << r;
        }
        // Outside the kept condition on purpose of the table: where a hidden row retains its old
        // label, its abbreviation and meaning are still expected to be empty.
        EXPECT_EQ(s.abbreviation(r), t.abbreviations[static_cast<std::size_t>(r)].abbreviation) << r;
        EXPECT_EQ(s.meaning(r), t.abbreviations[static_cast<std::size_t>(r)].meaning) << r;
    }
}

// Names each test by topic and number, for example kinematics_2. GoogleTest accepts only letters,
// digits and underscores here and rejects duplicates, so the list texts with their spaces and
// brackets would not do.
INSTANTIATE_TEST_SUITE_P(Table, EquationTexts, ::testing::ValuesIn(kTexts), [](const auto& info) {
    // Any topic other than 0 gets the projectiles prefix. Adding a third topic to the table needs
    // a prefix of its own, or its equation 0 would collide with projectiles_0.
    return std::string(info.param.topic == 0 ? "kinematics_" : "projectiles_") +
           std::to_string(info.param.equation);
});

// A hidden row without texts of its own keeps what the previous equation wrote.
TEST(EquationTexts, HiddenRowKeepsItsLabels) {
    // No topic is selected, so the test relies on kinematics being the current one after open();
    // the labels expected below come from its equations.
    FormulaSession s;
    s.open();
    // Equation 0 shows all five rows and so writes "x = " into row 4. Equation 2 shows four and
    // has no texts for that row, which leaves "x = " in place though hidden.
    s.selectEquation(0);
    s.selectEquation(2);
    EXPECT_EQ(s.label(4), "x = ");
    EXPECT_FALSE(s.rowShown(4));
    // Equation 3 hides row 4 but has texts for it, so "E = " replaces "x = " unseen. Equation 5
    // has none and keeps it. Without this step the row would still read "x = ", and the last check
    // could not tell a fresh leftover from the earlier one.
    s.selectEquation(3);
    s.selectEquation(5);
    EXPECT_EQ(s.label(4), "E = ");
}

}  // namespace
}  // namespace orrimax::formula
