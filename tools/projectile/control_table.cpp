#include "tools/projectile/control_table.h"

#include <array>

namespace orrimax::projectile {
namespace {

using K = Kind;
using H = Home;

// Tooltips shared by the Ideal and Drag pages.
constexpr const char* kTipVi = "The initial velocity of the projectile";
constexpr const char* kTipVf = "The final velocity of the projectile";
constexpr const char* kTipAngle = "The initial launch angle of the projectile";
constexpr const char* kTipT = "The total time the projectile is in flight";
constexpr const char* kTipHmt = "The time it takes the projectile to reach maximum height";
constexpr const char* kTipX = "The final horizontal position of the projectile";
constexpr const char* kTipHm = "The maximum height achieved by the projectile";
constexpr const char* kTipFke = "The final kinetic energy of the projectile";
constexpr const char* kTipGrid = "This is the length accross each block";
constexpr const char* kHint = "Roll mouse over terms to see an explanation";

const std::vector<ControlRow> kRows = {
    // Launch settings column.
    {K::Placard, "Placard1", H::Window, 20, 444, 174, 116, "", 0, kHidden, nullptr, nullptr, 0},
    {K::Label, "StaticText151", H::Placard, 40, 518, 20, 20, "k =", 11, kRight | kHidden, "The drag coefficient of the projectile", nullptr, 0},
    {K::TextField, "mass", H::Placard, 72, 485, 80, 22, "1", 11, kHidden, "Mass of Projectile - Optional", "StaticText15", 0},
    {K::Label, "StaticText15", H::Placard, 40, 485, 20, 20, "m =", 11, kRight | kHidden, "Mass of the Projectile", nullptr, 0},
    {K::Label, "StaticText16", H::Placard, 164, 485, 28, 21, "Kg", 11, kHidden, nullptr, nullptr, 0},
    {K::TextField, "kconstant", H::Placard, 74, 518, 78, 22, ".05", 11, kHidden, "Linear Drag Coefficient", "StaticText151", 0},
    {K::CheckBox, "Dragcheckbox", H::Placard, 31, 453, 153, 20, "Enable and Show Drag", 11, kHidden,
     "Click this to show the drag graph alongside the ideal graph", nullptr, 0},
    {K::Label, "StaticText10", H::Window, 165, 299, 37, 20, "m/s²", 14, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText8", H::Window, 157, 376, 28, 21, "m", 14, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText6", H::Window, 157, 219, 28, 21, "m", 14, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText4", H::Window, 157, 135, 28, 21, "º", 13, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText2", H::Window, 157, 59, 28, 21, "m/s", 14, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText1", H::Window, 33, 56, 22, 20, "vᵢ =", 14, kRight, "The initial velocity of the projectile", nullptr, 0},
    {K::Label, "StaticText3", H::Window, 33, 135, 20, 20, "θ =", 14, kRight, "The launch angle of the projectile", nullptr, 0},
    {K::Label, "StaticText5", H::Window, 33, 218, 20, 20, "yᵢ =", 14, kRight, "The initial height of the projectile", nullptr, 0},
    {K::Label, "StaticText7", H::Window, 33, 376, 20, 20, "y = ", 14, kRight, "The final height of the projectile", nullptr, 0},
    {K::Label, "StaticText58", H::Window, 33, 298, 20, 20, "g =", 14, kRight, "The strength of gravity acting on the projectile", nullptr, 0},
    {K::TextField, "initialvelocity", H::Window, 67, 59, 80, 22, "10", 11, kPlain, "The initial velocity of the Projectile", "StaticText1", 0},
    {K::TextField, "theta", H::Window, 67, 136, 80, 22, "30", 11, kPlain, "Angle that the Projectile is launched", "StaticText3", 0},
    {K::TextField, "verticaldistance", H::Window, 68, 218, 80, 22, "15", 11, kPlain,
     "Vertical Height Projectile is launched from - Optional", "StaticText5", 0},
    {K::TextField, "gravity", H::Window, 65, 298, 91, 22, "9.8", 11, kPlain, "Gravity", "StaticText58", 0},
    {K::TextField, "landing", H::Window, 67, 376, 80, 22, "0", 11, kPlain, "Final vertical height of Projectile - Optional", "StaticText7", 0},
    {K::Slider, "Slider1", H::Window, 33, 93, 160, 16, "", 0, kPlain, nullptr, "StaticText1", 250},
    {K::Slider, "Slider2", H::Window, 33, 171, 160, 18, "", 0, kPlain, nullptr, "StaticText3", 90},
    {K::Slider, "Slider3", H::Window, 33, 252, 160, 18, "", 0, kPlain, nullptr, "StaticText5", 250},
    {K::PopupMenu, "PopupMenu1", H::Window, 33, 330, 160, 20, "", 0, kPlain, nullptr, "StaticText58", 0},
    {K::Label, "Label2", H::Window, 54, 414, 148, 20, "Advanced Drag Options", 11, kPlain, nullptr, nullptr, 0},
    {K::Disclosure, "DisclosureTriangle1", H::Window, 33, 414, 18, 18, "", 0, kPlain, nullptr, "Label2", 0},

    // Page selector and the page panel.
    {K::Backdrop, "Canvas7", H::Window, 214, -1, 500, 32, "", 0, kPlain, nullptr, nullptr, 0},
    {K::Segmented, "SegmentedControl1", H::SelectorStrip, 255, 3, 419, 24, "Graph\rIdeal Table\rDrag Table\rHelp", 13, kPlain, nullptr, nullptr, 0},
    {K::PagePanel, "PagePanel1", H::Window, 214, 29, 500, 549, "", 0, kPlain, nullptr, nullptr, 0},

    // Graph page.
    {K::GraphCanvas, "Canvas1", H::GraphPage, 214, 29, 500, 500, "", 0, kPlain, nullptr, nullptr, 0},
    {K::Backdrop, "Canvas8", H::GraphPage, 214, 529, 500, 47, "", 0, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText13", H::ReadoutStrip, 380, 534, 90, 16, "---", 11, kWrap, "The current horizontal position of the projectile", nullptr, 0},
    {K::Label, "StaticText12", H::ReadoutStrip, 380, 554, 88, 16, "---", 11, kWrap, "The current vertical position of the projectile", nullptr, 0},
    {K::Label, "vx_text", H::ReadoutStrip, 483, 534, 87, 16, "---", 11, kPlain, "The current horizontal velocity of the projectile", nullptr, 0},
    {K::Label, "vy_text", H::ReadoutStrip, 483, 554, 100, 16, "---", 11, kPlain, "The current vertical velocity of the projectile", nullptr, 0},
    {K::Label, "theta_text", H::ReadoutStrip, 590, 554, 64, 16, "---", 11, kPlain, "The current angle of the projectile", nullptr, 0},
    {K::Label, "StaticText14", H::ReadoutStrip, 234, 535, 127, 34, "---", 16, kPlain, "The current time of the projectile", nullptr, 0},
    {K::Label, "vmag_text", H::GraphPage, 590, 534, 85, 16, "---", 11, kPlain, "The current overall velocity of the projectile", nullptr, 0},

    // Ideal table page.
    {K::PushButton, "PushButton12", H::IdealTablePage, 234, 47, 98, 20, "Generate", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "Label7", H::IdealTablePage, 343, 46, 65, 20, "data every", 0, kPlain, nullptr, nullptr, 0},
    {K::TextField, "iincrementsizetime", H::IdealTablePage, 421, 47, 54, 22, "0.05", 12, kPlain, nullptr, "Label7", 0},
    {K::Label, "Label8", H::IdealTablePage, 483, 46, 65, 20, "s", 0, kPlain, nullptr, nullptr, 0},
    {K::PushButton, "PushButton17", H::IdealTablePage, 596, 47, 98, 20, "Clear Data", 12, kPlain, nullptr, nullptr, 0},
    {K::List, "ListBox1", H::IdealTablePage, 234, 80, 460, 396, "", 12, kShaded, nullptr, nullptr, 0},
    {K::Label, "StaticText36", H::IdealTablePage, 234, 490, 129, 20, "Find the values at t =", 12, kPlain, nullptr, nullptr, 0},
    {K::TextField, "listboxtime", H::IdealTablePage, 365, 489, 54, 22, "", 12, kPlain, nullptr, "StaticText36", 0},
    {K::Label, "StaticText362", H::IdealTablePage, 431, 490, 21, 20, "s", 12, kPlain, nullptr, nullptr, 0},
    {K::List, "ListBox2", H::IdealTablePage, 234, 523, 460, 35, "", 12, kPlain, nullptr, nullptr, 0},

    // Drag table page.
    {K::PushButton, "PushButton3", H::DragTablePage, 234, 47, 98, 20, "Generate", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "Label5", H::DragTablePage, 343, 46, 90, 20, "data every", 0, kPlain, nullptr, nullptr, 0},
    {K::TextField, "incrementsize2", H::DragTablePage, 421, 47, 54, 22, "0.05", 12, kPlain, nullptr, "Label5", 0},
    {K::Label, "Label9", H::DragTablePage, 483, 46, 90, 20, "s", 0, kPlain, nullptr, nullptr, 0},
    {K::PushButton, "PushButton18", H::DragTablePage, 596, 47, 98, 20, "Clear Data", 12, kPlain, nullptr, nullptr, 0},
    {K::List, "ListBox3", H::DragTablePage, 234, 80, 460, 396, "", 12, kRed | kShaded, nullptr, nullptr, 0},
    {K::Label, "StaticText361", H::DragTablePage, 234, 490, 129, 20, "Find the values at t =", 12, kPlain, nullptr, nullptr, 0},
    {K::TextField, "dragtimeenter", H::DragTablePage, 365, 489, 54, 22, "", 12, kPlain, nullptr, "StaticText361", 0},
    {K::Label, "StaticText3611", H::DragTablePage, 431, 490, 129, 20, "s", 12, kPlain, nullptr, nullptr, 0},
    {K::List, "ListBox4", H::DragTablePage, 234, 523, 460, 35, "", 12, kRed, nullptr, nullptr, 0},

    // Help page: a white strip with the slide menu between "<" and ">", the slide above it.
    {K::Rectangle, "Rectangle2", H::HelpPage, 215, 480, 497, 98, "", 0, kPlain, nullptr, nullptr, 0},
    {K::PopupMenu, "PopupMenuHelp", H::HelpStrip, 271, 538, 386, 20, "", 12, kPlain, nullptr, nullptr, 0},
    {K::PushButton, "rightbutton", H::HelpStrip, 661, 538, 32, 20, ">", 0, kPlain, nullptr, nullptr, 0},
    {K::PushButton, "leftbutton", H::HelpStrip, 235, 538, 32, 20, "<", 0, kDisabled, nullptr, nullptr, 0},
    {K::SlideCanvas, "helpcanvas", H::HelpPage, 215, 30, 498, 488, "", 0, kPlain, nullptr, nullptr, 0},

    // Results panel.
    {K::TabPanel, "TabPanel1", H::Window, 738, 42, 303, 515, "Ideal\rDrag\rComparison", 13, kPlain, nullptr, nullptr, 0},
    // Ideal tab.
    {K::Label, "StaticText20", H::IdealTab, 769, 88, 80, 20, "Velocity:", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "initialvelocityd", H::IdealTab, 780, 112, 120, 19, "Vi: ", 12, kPlain, kTipVi, nullptr, 0},
    {K::Label, "vhorizontalcomponentd", H::IdealTab, 799, 136, 120, 19, "Vx: ", 12, kPlain,
     "The initial horizontal velocity of the projectile", nullptr, 0},
    {K::Label, "vverticalcomponentd", H::IdealTab, 799, 160, 120, 18, "Vy: ", 12, kPlain,
     "The initial vertical velocity of the projectile", nullptr, 0},
    {K::Label, "finalvelocityd", H::IdealTab, 780, 183, 120, 19, "Vf: ", 12, kPlain, kTipVf, nullptr, 0},
    {K::Label, "StaticText24", H::IdealTab, 769, 207, 132, 20, "Gravity: ", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "gravityd", H::IdealTab, 780, 232, 120, 18, "Ay: ", 12, kPlain,
     "The acceleration or strength of gravity acting on the projectile", nullptr, 0},
    {K::Label, "StaticText43", H::IdealTab, 770, 255, 132, 20, "Launch Angle:", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "thetad", H::IdealTab, 780, 280, 120, 20, "A = ", 12, kPlain, kTipAngle, nullptr, 0},
    {K::Label, "StaticText37", H::IdealTab, 769, 304, 132, 20, "Time:", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "timed", H::IdealTab, 779, 328, 120, 20, "T: ", 12, kPlain, kTipT, nullptr, 0},
    {K::Label, "heighttimed", H::IdealTab, 779, 352, 120, 20, "Hmt: ", 12, kPlain, kTipHmt, nullptr, 0},
    {K::Label, "StaticText40", H::IdealTab, 770, 376, 132, 20, "Distance:", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "distanced", H::IdealTab, 781, 400, 120, 20, "X: ", 12, kPlain, kTipX, nullptr, 0},
    {K::Label, "heightmaximumdistanced", H::IdealTab, 781, 424, 120, 20, "Hm: ", 12, kPlain, kTipHm, nullptr, 0},
    {K::Label, "StaticText21", H::IdealTab, 769, 448, 132, 20, "Energy:", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "StaticText22", H::IdealTab, 780, 472, 120, 20, "Fke: ", 12, kPlain, kTipFke, nullptr, 0},
    {K::Label, "StaticText11", H::IdealTab, 769, 496, 214, 16, "Gridsize:", 13, kBold | kWrap, kTipGrid, nullptr, 0},
    {K::Label, "Label6", H::IdealTab, 769, 524, 264, 20, kHint, 11, kPlain, nullptr, nullptr, 0},
    // Drag tab.
    {K::Label, "StaticText35", H::DragTab, 769, 88, 71, 20, "Velocity:", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "draginitialvelocity", H::DragTab, 780, 112, 120, 20, "Vi =", 12, kRed, kTipVi, nullptr, 0},
    {K::Label, "dragvxvelocity", H::DragTab, 799, 135, 120, 20, "Vx =", 12, kRed,
     "The initial horizontal velocity of the projectile", nullptr, 0},
    {K::Label, "dragvyvelocity", H::DragTab, 799, 160, 120, 20, "Vy =", 12, kRed,
     "The initiial vertical velocity of the projectile", nullptr, 0},
    {K::Label, "dragfinalvelocity", H::DragTab, 780, 183, 100, 20, "Vf =", 12, kRed, kTipVf, nullptr, 0},
    {K::Label, "StaticText64", H::DragTab, 769, 207, 132, 20, "Gravity: ", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "dgravity", H::DragTab, 780, 232, 120, 18, "g =", 12, kRed,
     "The strength or acceleration of gravity acting on the projectile", nullptr, 0},
    {K::Label, "StaticText60", H::DragTab, 770, 255, 132, 20, "Launch Angle:", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "dangle", H::DragTab, 780, 280, 120, 20, "θ = ", 12, kRed, kTipAngle, nullptr, 0},
    {K::Label, "StaticText54", H::DragTab, 769, 304, 132, 20, "Time:", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "timedrag", H::DragTab, 779, 328, 120, 20, "T =", 12, kRed, kTipT, nullptr, 0},
    {K::Label, "dragheighttime", H::DragTab, 779, 352, 120, 20, "Hmt =", 12, kRed, kTipHmt, nullptr, 0},
    {K::Label, "StaticText57", H::DragTab, 770, 376, 132, 20, "Distance:", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "draggingdistance", H::DragTab, 781, 400, 120, 20, "X =", 12, kRed, kTipX, nullptr, 0},
    {K::Label, "dragheightmax", H::DragTab, 781, 424, 78, 20, "Hm =", 12, kRed, kTipHm, nullptr, 0},
    {K::Label, "StaticText48", H::DragTab, 769, 448, 141, 20, "Energy:", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "dragfke", H::DragTab, 780, 472, 120, 20, "Fke =", 12, kRed, kTipFke, nullptr, 0},
    {K::Label, "StaticText18", H::DragTab, 769, 496, 230, 16, "Gridsize:", 13, kBold | kWrap, kTipGrid, nullptr, 0},
    {K::Label, "Label1", H::DragTab, 769, 524, 264, 20, kHint, 11, kPlain, nullptr, nullptr, 0},
    // Comparison tab: ideal rows black, drag rows red, differences ideal minus drag.
    {K::Label, "StaticText23", H::ComparisonTab, 769, 88, 50, 20, "Time: ", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "basictime", H::ComparisonTab, 784, 113, 130, 18, "T:", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "dragtime", H::ComparisonTab, 784, 133, 136, 18, "T:", 12, kRed, nullptr, nullptr, 0},
    {K::Label, "StaticText38", H::ComparisonTab, 784, 153, 30, 18, "T - ", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText41", H::ComparisonTab, 807, 153, 28, 19, "T =", 12, kRed, nullptr, nullptr, 0},
    {K::Label, "minustime", H::ComparisonTab, 842, 153, 81, 19, "", 12, kItalic, nullptr, nullptr, 0},
    {K::Label, "compareheightmaxtime", H::ComparisonTab, 784, 173, 121, 18, "Hmt:", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "compareheightmaxtimedrag", H::ComparisonTab, 784, 192, 130, 18, "Hmt:", 12, kRed, nullptr, nullptr, 0},
    {K::Label, "chmt", H::ComparisonTab, 784, 211, 38, 18, "Hmt -", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "chmtd", H::ComparisonTab, 823, 211, 40, 18, "Hmt =", 12, kRed, nullptr, nullptr, 0},
    {K::Label, "heighttimedifference", H::ComparisonTab, 869, 211, 62, 18, "", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText39", H::ComparisonTab, 764, 239, 132, 20, "Distance:", 12, kBold, nullptr, nullptr, 0},
    {K::Label, "basicdistance", H::ComparisonTab, 784, 261, 130, 18, "D:", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "dragdistance", H::ComparisonTab, 784, 280, 136, 18, "D:", 12, kRed, nullptr, nullptr, 0},
    {K::Label, "StaticText42", H::ComparisonTab, 784, 299, 30, 18, "D -", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText44", H::ComparisonTab, 805, 299, 28, 18, "D =", 12, kRed, nullptr, nullptr, 0},
    {K::Label, "minusdistance", H::ComparisonTab, 833, 299, 81, 18, "", 12, kItalic, nullptr, nullptr, 0},
    {K::Label, "cheightmax", H::ComparisonTab, 784, 317, 130, 18, "Hm:", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "cdheightmax", H::ComparisonTab, 784, 335, 130, 18, "Hm:", 12, kRed, nullptr, nullptr, 0},
    {K::Label, "StaticText49", H::ComparisonTab, 784, 353, 30, 18, "Hm -", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText50", H::ComparisonTab, 816, 353, 35, 18, "Hm =", 12, kRed, nullptr, nullptr, 0},
    {K::Label, "cheightdifference", H::ComparisonTab, 851, 353, 76, 18, "", 12, kItalic, nullptr, nullptr, 0},
    {K::Label, "StaticText51", H::ComparisonTab, 764, 379, 132, 20, "Final Velocity:", 13, kBold, nullptr, nullptr, 0},
    {K::Label, "cfinalvelocity", H::ComparisonTab, 784, 403, 136, 18, "Vf:", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "cdfinalvelocity", H::ComparisonTab, 784, 423, 130, 18, "Vf:", 12, kRed, nullptr, nullptr, 0},
    {K::Label, "StaticText55", H::ComparisonTab, 784, 442, 30, 18, "Vf -", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText56", H::ComparisonTab, 808, 442, 30, 18, "Vf =", 12, kRed, nullptr, nullptr, 0},
    {K::Label, "vfdifference", H::ComparisonTab, 838, 442, 81, 18, "", 12, kItalic, nullptr, nullptr, 0},

    // Working fields and controls below the window's bottom edge: never seen.
    {K::CheckBox, "dragless", H::Window, 33, 954, 161, 20, "Ideal Projectile Motion", 12, kTicked, nullptr, nullptr, 0},
    {K::TextField, "yvaluefield", H::Window, 351, 851, 1, 1, "0.01", 12, kHidden, nullptr, nullptr, 0},
    {K::Label, "StaticText28", H::Window, 324, 1051, 100, 20, "something>>>", 11, kWrap, nullptr, nullptr, 0},
    {K::TextField, "EditField3", H::Window, 276, 1019, 20, 20, "", 12, kHidden, nullptr, nullptr, 0},
    {K::TextField, "static1", H::Window, 343, 1019, 20, 20, "", 12, kPlain, nullptr, nullptr, 0},
    {K::TextField, "static2", H::Window, 411, 1019, 20, 20, "", 12, kPlain, nullptr, nullptr, 0},
    {K::TextField, "EditField4", H::Window, 479, 1019, 20, 20, "", 12, kPlain, nullptr, nullptr, 0},
    {K::TextField, "cellsize", H::Window, 255, 840, 20, 20, "20", 12, kHidden, nullptr, nullptr, 0},
    {K::TextField, "EditField1", H::Window, 311, 840, 20, 20, "20", 12, kHidden, nullptr, nullptr, 0},
    {K::TextField, "EditField2", H::Window, 367, 840, 20, 20, "", 12, kHidden, nullptr, nullptr, 0},
    {K::TextField, "job", H::Window, 423, 840, 20, 20, "0", 12, kPlain, nullptr, nullptr, 0},
    {K::Label, "StaticText31", H::Window, 555, 900, 100, 20, "", 11, kWrap, "Distance Traveled by Projectile", nullptr, 0},
    {K::TextField, "xfield", H::Window, 342, 856, 10, 22, "0.01", 12, kHidden, nullptr, nullptr, 0},
    {K::TextField, "nfield", H::Window, 354, 833, 9, 22, "", 12, kHidden, nullptr, nullptr, 0},
    {K::TextField, "zeenumba", H::Window, 340, 877, 80, 22, "", 12, kHidden, nullptr, nullptr, 0},
    {K::PushButton, "PushButton9", H::Window, 486, 790, 35, 20, ">", 12, kBold, nullptr, nullptr, 0},
    {K::TextField, "output99", H::Window, 214, 899, 11, 119, "", 12, kHidden, nullptr, nullptr, 0},
    {K::Label, "Label3", H::Window, 601, 789, 100, 20, "Untitled", 0, kPlain, nullptr, nullptr, 0},
    {K::PushButton, "PushButton15", H::Window, 780, 636, 227, 20, "Help and Examples", 0, kHidden, nullptr, nullptr, 0},
    {K::PushButton, "PushButton1", H::Window, 248, 748, 131, 21, "Track Drag", 0, kHidden, nullptr, nullptr, 0},

    // Header strips over the side columns.
    {K::Rectangle, "Rectangle1", H::Window, 0, 0, 215, 31, "", 0, kNavy, nullptr, nullptr, 0},
    {K::Label, "Label10", H::LeftHeader, 0, 6, 215, 20, "Projectile Settings", 15, kBold | kCentre | kOnWhite, nullptr, nullptr, 0},
    {K::Rectangle, "Rectangle3", H::Window, 713, 0, 348, 31, "", 0, kNavy, nullptr, nullptr, 0},
    {K::Label, "Label11", H::RightHeader, 713, 6, 348, 20, "Projectile Calculations", 15, kBold | kCentre | kOnWhite, nullptr, nullptr, 0},
};

// The inert grid of small fields a1 to d7, 20 x 5 each: four columns by
// seven rows; the fields of row 3 start at "9.8".
struct GridColumn {
    int left;
    std::array<const char*, 7> names;
};
constexpr GridColumn kGridColumns[] = {
    {248, {"a1", "a2", "a3", "a4", "a5", "a6", "a7"}},
    {340, {"b1", "b2", "b3", "b4", "b5", "b6", "b7"}},
    {432, {"c1", "c2", "c3", "c4", "c5", "c6", "c7"}},
    {520, {"d1", "d2", "d3", "d4", "d5", "d6", "d7"}},
};
constexpr std::array<int, 7> kGridTops{885, 903, 920, 937, 954, 971, 987};

std::vector<ControlRow> withGrid() {
    std::vector<ControlRow> rows = kRows;
    for (const GridColumn& c : kGridColumns)
        for (std::size_t r = 0; r < kGridTops.size(); ++r)
            rows.push_back({K::TextField, c.names[r], H::Window, c.left, kGridTops[r], 20, 5, r == 2 ? "9.8" : "", 12,
                            kPlain, nullptr, nullptr, 0});
    return rows;
}

constexpr HomeOrigin kOrigins[] = {
    {H::Window, nullptr, -1},
    {H::Placard, "Placard1", -1},
    {H::GraphPage, "PagePanel1", 0},
    {H::IdealTablePage, "PagePanel1", 1},
    {H::DragTablePage, "PagePanel1", 2},
    {H::HelpPage, "PagePanel1", 3},
    {H::IdealTab, "TabPanel1", 0},
    {H::DragTab, "TabPanel1", 1},
    {H::ComparisonTab, "TabPanel1", 2},
    {H::ReadoutStrip, "Canvas8", -1},
    {H::SelectorStrip, "Canvas7", -1},
    {H::HelpStrip, "Rectangle2", -1},
    {H::LeftHeader, "Rectangle1", -1},
    {H::RightHeader, "Rectangle3", -1},
};

}  // namespace

const std::vector<ControlRow>& controlRows() {
    static const std::vector<ControlRow> rows = withGrid();
    return rows;
}

const HomeOrigin& homeOrigin(Home home) { return kOrigins[static_cast<std::size_t>(home)]; }

}  // namespace orrimax::projectile
