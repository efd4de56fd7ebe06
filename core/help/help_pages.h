#pragma once
// The help browser's topics, one row per page: the title that the topic list
// and the header show, the picture drawn on the page, the page's text and
// where each sits. Topic, list row and page share one number.
#include <span>
#include <string_view>

namespace orrimax::help {

struct Box {
    int left, top, width, height;  // pixels from the window's top-left corner
};

enum class PageLook {
    Plain,    // a text, no picture
    Logo,     // the product logo beside a larger welcome text
    Legend,   // the field-dot legend with the two calculation headings
    Tool,     // a tool's icon over its text
};

struct HelpPage {
    std::string_view title;    // list row and header text
    PageLook look;
    std::string_view picture;  // picture name; empty for none
    Box pictureBox;            // where the picture is drawn, scaled to fill it
    std::string_view text;     // lines separated by '\n'
    Box textBox;
    double textPoints;         // 0 = the system's default size
    bool textStretches;        // the text widens with the window
};

std::span<const HelpPage> helpPages();
int helpPageCount();

// The page about using a formula: after its opening sentence, one legend
// line per coloured field dot, then a bold heading over each way of
// calculating. The window stacks them in this order inside the text box.
struct LegendLine {
    unsigned rgb;  // the dot's colour, 0xRRGGBB
    std::string_view text;
};
struct LegendSection {
    std::string_view heading;
    std::string_view text;
};
std::span<const LegendLine> legendLines();
std::span<const LegendSection> legendSections();
inline constexpr int kLegendDotSize = 14;
inline constexpr double kLegendHeadingPoints = 15;

// The page that explains live and classic calculation.
inline constexpr int kCalculationTopic = 1;

// The topic whose page belongs to the tool of that title, or -1.
int topicOfTitle(std::string_view title);

// The anecdote shown when the logo is clicked.
std::string_view gravityAnecdote();

}  // namespace orrimax::help
