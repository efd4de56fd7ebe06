/*
 * Holds the calculator's menu bar as one table and hands it to makeWindowMenuBar. A row gives an
 * item name, caption, shortcut, number, kind and the name of the menu it belongs to; a menu's own
 * row leaves that last field empty and stands before its items. The item names are the link to the
 * handlers: VectorWindow::bindMenus binds the seven Navigation commands by the same strings, so a
 * row renamed here must be renamed there as well.
 */
#include "tools/vectors/vector_menu_bar.h"

#include <QString>
#include <array>
#include <string>

#include "core/app/links.h"
#include "core/app/menu_catalogue.h"
#include "platform/window_menu_bar.h"

namespace orrimax::vectors {
namespace {

using K = MenuKind;

// The two captions are put together at start-up and must stay above kEntries. Objects of one
// source file that are initialised at run time are built in the order of their definitions, so
// below the table they would be read before they exist.
const std::string kMakerCaption = "Go to " + std::string(links::kMakerHost);
const std::string kMailCaption = "Email " + std::string(links::kSupportMail);

// The bar in building order.
const std::array<MenuEntry, 47> kEntries{{
    {"FileMenu", "&File", "", -1, K::Menu, ""},
    {"FileCloseWindow", "Close Window", "Cmd+W", -1, K::Item, "FileMenu"},
    {"FileQuit", "&Quit", "Cmd+Q", -1, K::Quit, "FileMenu"},
    {"EditMenu", "&Edit", "", -1, K::Menu, ""},
    {"EditUndo", "&Undo", "Cmd+Z", -1, K::StandardEdit, "EditMenu"},
    {"EditSeparator1", "-", "", -1, K::Separator, "EditMenu"},
    {"EditCut", "Cu&t", "Cmd+X", -1, K::StandardEdit, "EditMenu"},
    {"EditCopy", "&Copy", "Cmd+C", -1, K::StandardEdit, "EditMenu"},
    {"EditPaste", "&Paste", "Cmd+V", -1, K::StandardEdit, "EditMenu"},
    {"EditClear", "&Delete", "", -1, K::StandardEdit, "EditMenu"},
    {"EditSeparator2", "-", "", -1, K::Separator, "EditMenu"},
    {"EditSelectAll", "Select &All", "Cmd+A", -1, K::StandardEdit, "EditMenu"},
    {"Navigation", "Navigation ", "", -1, K::Menu, ""},
    {"PreviousVector", "Previous Vector", "Cmd+[", -1, K::Item, "Navigation"},
    {"UntitledNextVector", "Next Vector", "Cmd+]", -1, K::Item, "Navigation"},
    {"UntitledSeparator", "-", "", -1, K::Separator, "Navigation"},
    {"NavigationChooseQuadrantOne", "Choose Quadrant 1", "Cmd+1", -1, K::Item, "Navigation"},
    {"NavigationChooseQuadrantTwo", "Choose Quadrant 2", "Cmd+2", -1, K::Item, "Navigation"},
    {"NavigationChooseQuadrantThree", "Choose Quadrant 3", "Cmd+3", -1, K::Item, "Navigation"},
    {"NavigationChooseQuadrantFour", "Choose Quadrant 4", "Cmd+4", -1, K::Item, "Navigation"},
    {"UntitledSeparator0", "-", "", -1, K::Separator, "Navigation"},
    {"NavigationChangeAngleReference", "Change Angle Reference", "Cmd+R", -1, K::Item, "Navigation"},
    {"FeaturesMenu", "Features", "", -1, K::Menu, ""},
    {"FeaturesShowmainformulawindow", "Show main formula window", "", -1, K::Item, "FeaturesMenu"},
    {"UntitledSeparator1", "-", "", -1, K::Separator, "FeaturesMenu"},
    {"FeaturesCalculator", "Calculator", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesCircuits", "Circuits", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesForceDiagrams", "Force Diagrams", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesSuperposition", "Superposition", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesZizIziz", "ZizIziz", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesMotionAnalysis", "Motion Analysis", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesRurudaruzizeZO", "RurudaruzizeZO", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesSpectrum", "Spectrum", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesOrbits", "Orbits", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesOscillations", "Oscillations", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesOptics", "Optics", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesPeriodicTable", "Periodic Table", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesProjectiles", "Projectiles ", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesQuadratic", "Quadratic", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesUnitConverter", "Unit Converter", "", -1, K::Item, "FeaturesMenu"},
    {"FeaturesVectors", "Vector Calc", "", -1, K::Item, "FeaturesMenu"},
    {"InternetMenu", "Internet", "", -1, K::Menu, ""},
    {"InternetGotoMakerSite", kMakerCaption, "", -1, K::Item, "InternetMenu"},
    {"InternetEmailSupport", kMailCaption, "", -1, K::Item, "InternetMenu"},
    {"InternetCheckforUpdates", "Check for Updates", "", -1, K::Item, "InternetMenu"},
    {"UntitledSeparator3", "-", "", -1, K::Separator, "InternetMenu"},
    {"InternetGotoHyperPhysicsReference", "Go to HyperPhysics Reference", "", -1, K::Item, "InternetMenu"},
}};

}  // namespace

// The table's size is written out as 47 and has to follow its rows: one row too many does not
// compile, while one too few leaves a blank entry at the end that would be passed on here. The
// table has static storage and lasts until the program ends, so it does not depend on the window.
// In the captions an ampersand marks the letter that opens the item from the keyboard.
QMenuBar* makeVectorMenuBar(QWidget* window) {
    return makeWindowMenuBar(window, QStringLiteral("vectorMenu"), kEntries);
}

}  // namespace orrimax::vectors
