/*
 * Keeps the help browser's whole content in compile-time tables and hands out read-only views of
 * them. A page's place in the table is its topic number: HelpNavigation holds that number, checks
 * it against helpPageCount() and uses it to index helpPages(), while topicOfTitle() finds the
 * number from a title. The legend and its explanatory sections are separate tables with their own
 * accessors. Nothing here changes at run time, so the functions can be called in any order and
 * their views stay valid for as long as the program runs.
 */
#include "core/help/help_pages.h"

#include <array>

namespace orrimax::help {
namespace {

using L = PageLook;

// Tool pages: icon 64 x 64 at 276, 54 over a text 347 wide at 276, 130; the
// first tool page stands 7 pixels higher.
constexpr Box icon(int top = 54) { return {276, top, 64, 64}; }
// The default top leaves 12 pixels below the icon: 54 + 64 = 118, and the text starts at 130. The
// first tool page keeps that gap with 47 + 64 = 111 and 123, so an icon moved up or down needs its
// text moved by the same amount. Only the height differs freely between pages; with 300 the box
// ends at 430.
constexpr Box toolText(int height, int top = 130) { return {276, top, 347, height}; }
// The picture box of the pages whose picture name is empty, which are the legend page and the
// plain text pages.
constexpr Box none{0, 0, 0, 0};

// The order of the rows is the order of the topics: the welcome page must stay first because
// HelpNavigation starts at 0, and a row put in the middle shifts the number of each row after it.
// The array takes its length from the rows, so helpPageCount() follows an added page by itself.
// Titles double as keys for topicOfTitle(), so a renamed page is no longer found under its old
// title. Neighbouring string pieces are joined with nothing between them, which is why a piece
// that breaks between words ends in a space.
constexpr std::array kPages = {
    HelpPage{"Welcome to the Orrimax Help", L::Logo, "vqxLogo", {276, 54, 100, 100},
             "Welcome to the Orrimax Help Files. Click away to gain some knowledge!", {388, 98, 242, 93}, 16, false},
    HelpPage{"Using a formula - solving for a variable", L::Legend, "", none,
             "In the general formula window the variable fields carry the following notation:",
             {276, 47, 354, 385}, 0, true},
    HelpPage{"Using a formula - using the slider", L::Plain, "", none,
             "The slider tool changes the value in the blue-field so that you can see how the green-field "
             "responds to it.\n\n"
             "The slider has a range of 100, so the increment depends on the range you choose: from 0 to 100 the "
             "increment is 1, from 0-1000 it is 10. Negative numbers work as well: -100 to 100 gives an increment "
             "of 2.",
             {276, 47, 354, 332}, 0, true},
    HelpPage{"Number Bin", L::Plain, "", none,
             "The number pin is designed to be an area where you can store and retrieve numbers as you use "
             "various parts of Orrimax.\n\n"
             "Simply add the value to the list and if you need it later clicking on the list automatically copies "
             "it to the clipboard.",
             {276, 46, 354, 332}, 0, true},
    HelpPage{"General FAQ", L::Plain, "", none,
             "Q: How do I enter scientific notation?\n"
             "A: To enter 2.35x10\u2078 into a field, simply type 2.35e8.\n\n"
             "Q: What does INF or NAN mean?\n"
             "A: INF stands for infinity and NAN for not-a-number. You get them when doing something you "
             "shouldn't, such as dividing by zero.\n\n"
             "Q: The formula gave a result of zero. What gives?\n"
             "A: Check the rounding setting in the preferences. Most likely the number is very close to zero and "
             "the rounding setting turns it into zero.\n\n"
             "Q: Why is Orrimax so unbelievably amazing?!\n"
             "A: It just is.",
             {276, 54, 354, 332}, 0, true},
    HelpPage{"Motion Analysis", L::Tool, "toolbar_motionAnalysis", icon(47),
             "The motion analysis feature lets you quickly view plots of distance and velocity.\n\n"
             "Enter an initial velocity, an acceleration and a time to get a position-versus-time and a "
             "velocity-versus-time graph; click \"Enter Set One\" to show them. You can enter up to four sets to "
             "compare them.\n\n"
             "Drag the mouse over the graph to see at once how position or velocity relates to time. For an exact "
             "value, click \"Data Tables\" and enter a time there to get the instantaneous velocity or position at "
             "that time.\n",
             toolText(300, 123), 0, false},
    HelpPage{"Vectors", L::Tool, "toolbar_vectors", icon(),
             "Add vectors either by their components or by magnitude and angle. With a magnitude and angle, select "
             "whether the angle is measured from the horizontal or the vertical and which quadrant the vector lies "
             "in.\n\n"
             "The sum of the components and the resultant's magnitude and angle appear on the right of the window.",
             toolText(300), 0, false},
    HelpPage{"Force Diagrams", L::Tool, "toolbar_forcediagram", icon(),
             "Force Diagrams works with a dozen of the most common free-body diagram situations. Select the "
             "situation from the toolbar and enter values: the results are calculated at once as long as the "
             "numbers entered make sense. For most situations the acceleration is calculated.\n",
             toolText(300), 0, false},
    HelpPage{"Projectiles", L::Tool, "toolbar_ballistrix", icon(),
             "Projectiles allow you to enter an initial angle, initial height, and initial velocity to be able to "
             "calculate various quanities such as total horizontal distance, max height, final velocity, and so on.",
             toolText(300), 0, false},
    HelpPage{"Circuits", L::Tool, "toolbar_circuits", icon(),
             "Quickly build resistor circuits with several voltage sources; the current, voltage and power of the "
             "resistors are calculated at various points of the circuit.\n\n"
             "Select a three-branch parallel circuit, a two-branch parallel circuit or a series circuit. You MUST "
             "define a resistor in each vertical branch of the parallel circuits for the feature to be able to work.",
             toolText(225), 0, false},
    HelpPage{"Optics", L::Tool, "toolbar_optics", icon(),
             "Optics allow you to examine how a light ray will bend from one medium to another due to certain "
             "indices of refraction. You can select different medium from the popup menus and use a slider to "
             "change in incident angle.",
             toolText(217), 0, false},
    HelpPage{"Orbits", L::Tool, "toolbar_orbits", icon(),
             "Explore orbits and their calculations by entering the lengths of the a and b axes in AU (astronomical "
             "units). Clicking enter will graph the orbit and perform various calculations.\n\n"
             "The sliders below and to the left of the graph change the orbit, its graph and the calculations "
             "quickly. As in the other tools, dragging the mouse over the graph updates the values below it at once.",
             toolText(300), 0, false},
    HelpPage{"Spectrum", L::Tool, "toolbar_spectrum", icon(),
             "Explore the relation between the frequency and the wavelength of an electromagnetic wave, which "
             "always travels at 3x10\u2078 m/s through a vacuum.\n\n"
             "Slide the slider through the spectrum to change the wavelength and frequency in real time, with a "
             "picture of the wave below.",
             toolText(300), 0, false},
    HelpPage{"RurudaruzizeZO", L::Tool, "toolbar_rurudaruzizezo", icon(),
             "In RurudaruzizeZO you can see how time and length is perceived from one reference frame to another. "
             "Do note the velocity is entered in as a fraction of the speed of light \u2014 80% of the speed of "
             "light is entered in as 0.80c",
             toolText(192), 0, false},
    HelpPage{"Superposition", L::Tool, "toolbar_oscillations", icon(),
             "In superposition you can add up to three different waves with different amplitudes and frequencies.",
             toolText(198), 0, false},
    HelpPage{"Oscillations", L::Tool, "toolbar_oscillations2", icon(),
             "In Oscillations you can explore the characteristics of either a pendulum or a mass on a spring.",
             toolText(225), 0, false},
    HelpPage{"Gravity Inspector", L::Tool, "toolbar_gravity", icon(),
             "Calculate the gravitational acceleration, force, orbital velocity, and orbital time period all at "
             "once to get the perspective all in one glance.",
             toolText(225), 0, false},
    HelpPage{"Center of Mass", L::Tool, "toolbar_centerofmass", icon(),
             "Find the center of mass in a system of particles along an axis", toolText(225), 0, false},
    HelpPage{"ZizIziz", L::Tool, "toolbar_zizIziz", icon(),
             "Calculate the average and standard deviation on a set of data points", toolText(225), 0, false},
    HelpPage{"Calculator", L::Tool, "toolbar_calculator", icon(), "It calculates numbers and stuff, k?",
             toolText(225), 0, false},
    HelpPage{"Quadratic", L::Tool, "toolbar_quadratic", icon(), "Solves quadratic equations with a little flair",
             toolText(225), 0, false},
    HelpPage{"Unit Converter", L::Tool, "toolbar_unitconverter", icon(),
             "Convert between dozens of qualities such as length, speed, velocity, and more.", toolText(225), 0,
             false},
};

// Colours are written as red, green, blue, one byte each: 0x0F7FFE has its largest byte in blue
// and 0x21FE06 in green, while the three equal bytes of 0x999999 make gray. Each text names its
// colour in words, so changing a value may mean changing the text too, as well as the page texts
// and sections that speak of blue and green fields or dots.
constexpr std::array kLegend = {
    LegendLine{0x999999, "Gray Dot \u2014 an inactive field"},
    LegendLine{0x0F7FFE, "Blue Dot \u2014 the value you are trying to change"},
    LegendLine{0x21FE06, "Green Dot \u2014 the value you are solving/solved for"},
};

// These texts quote the "blue dot" and "green dot" of kLegend, so the wording of the two tables
// has to stay in step. The length again comes from the rows, and legendSections() passes it on.
constexpr std::array kSections = {
    LegendSection{"Live Calculation",
                  "In Live Calculation mode, entering a value in a \"blue dot\" field updates the calculation at "
                  "once in the \"green dot\" field. Click the fields to change which one is being solved for, or "
                  "move between them with the arrow keys."},
    LegendSection{"Classic Calculation",
                  "In Classic Calculation the numbers are not updated live: click the field, or use the keyboard "
                  "shortcut, to calculate the value. A green dot then shows that it has been calculated; it goes "
                  "away when another field is changed, since the calculated value is then no longer valid."},
};

}  // namespace

// The span refers to the table itself and copies nothing. Its index operator does not check the
// range, so a caller must keep to 0 up to helpPageCount() - 1, as HelpNavigation::select() does
// before it stores a row.
std::span<const HelpPage> helpPages() { return kPages; }
// Signed on purpose for callers: select() compares it with a row that may be -1, and against an
// unsigned count that -1 would turn into a huge number.
int helpPageCount() { return static_cast<int>(kPages.size()); }
// The span carries its own length, so a caller that loops over it needs no separate count as the
// legend grows or shrinks.
std::span<const LegendLine> legendLines() { return kLegend; }
std::span<const LegendSection> legendSections() { return kSections; }

// Goes through the table from the top and compares whole titles exactly, capitals included:
// "Vectors" gives 6, "vectors" gives -1. If two pages shared a title, the first would be returned
// and the second could not be reached this way.
int topicOfTitle(std::string_view title) {
    for (std::size_t i = 0; i < kPages.size(); ++i)
        if (kPages[i].title == title) return static_cast<int>(i);
    // The same value the topic list uses for no selection, so the result can go straight to
    // HelpNavigation::select(), which then keeps the current page.
    return -1;
}

// The view points at a string literal, which lives as long as the program, so the caller has
// nothing to copy or free. The text belongs to no page and is not reached through helpPages().
std::string_view gravityAnecdote() {
    // The whole text is one line without line breaks; the run of spaces alone sets the
    // introduction apart from the quotation, so trimming it would run the two together.
    return "William Stukeley's memoir of Sir Isaac Newton's life records a conversation held on 15 April 1726."
           "                        "
           "'After dinner, the weather being warm, we went into the garden and drank thea, under the shade of some "
           "apple trees, only he and myself. Amidst other discourse, he told me, he was just in the same situation, "
           "as when formerly, the notion of gravitation came into his mind. It was occasioned by the fall of an "
           "apple, as he sat in a contemplative mood. Why should that apple always descend perpendicularly to the "
           "ground, thought he to himself. Why should it not go sideways or upwards, but constantly to the earth's "
           "centre? Assuredly, the reason is, that the earth draws it. There must be a drawing power in matter: and "
           "the sum of the drawing power in the matter of the earth must be in the earth's centre, not in any side "
           "of the earth. Therefore does this apple fall perpendicularly, or towards the centre. If matter thus "
           "draws matter, it must be in proportion of its quantity. Therefore the apple draws the earth, as well as "
           "the earth draws the apple";
}

}  // namespace orrimax::help
