/*
 * Holds the main menu as one flat constant table and gives it out either as the whole list in
 * order or as a single entry found by name and index. The menu tree is not nested in the data:
 * each entry names its parent, and a reader rebuilds the tree from those names. Shortcuts are
 * stored in Mac wording, and a separate conversion, which does not consult the table, turns that
 * wording into its Ctrl and Alt form. Nothing here changes at run time, so the calls need no
 * particular order.
 */
#include "core/app/menu_catalogue.h"

#include <array>
#include <string>

namespace orrimax {
namespace {

using K = MenuKind;

// Each row gives name, shown text, shortcut, index, kind and the name of the parent menu; an empty
// parent marks a top-level menu. Every parent stands above its children, the submenu included, so
// one pass from top to bottom meets a menu before its contents. Renaming a menu means changing the
// last field of all its children too. The array's length is deduced from the rows, so a row can be
// added without updating a count.
constexpr std::array kEntries = {
    MenuEntry{"FileMenu", "&File", "", 1, K::Menu, ""},
    MenuEntry{"FileAbout", "About", "", -1, K::Item, "FileMenu"},
    MenuEntry{"FilePreferences", "Preferences", "Cmd+;", -1, K::Item, "FileMenu"},
    MenuEntry{"UntitledSeparator4", "-", "", -1, K::Separator, "FileMenu"},
    MenuEntry{"FileCloseWindow", "Close Window", "Cmd+W", -1, K::Item, "FileMenu"},
    MenuEntry{"FileQuit", "&Quit", "Cmd+Q", -1, K::Quit, "FileMenu"},

    MenuEntry{"EditMenu", "&Edit", "", -1, K::Menu, ""},
    MenuEntry{"EditUndo", "&Undo", "Cmd+Z", -1, K::StandardEdit, "EditMenu"},
    MenuEntry{"EditSeparator1", "-", "", -1, K::Separator, "EditMenu"},
    MenuEntry{"EditCut", "Cu&t", "Cmd+X", -1, K::StandardEdit, "EditMenu"},
    MenuEntry{"EditCopy", "&Copy", "Cmd+C", -1, K::StandardEdit, "EditMenu"},
    MenuEntry{"EditPaste", "&Paste", "Cmd+V", -1, K::StandardEdit, "EditMenu"},
    MenuEntry{"EditClear", "&Delete", "", -1, K::StandardEdit, "EditMenu"},
    MenuEntry{"EditSeparator2", "-", "", -1, K::Separator, "EditMenu"},
    MenuEntry{"DeleteFields", "Clear current formula", "Cmd+Option+D", -1, K::Item, "EditMenu"},
    MenuEntry{"EditSelectAll", "Select &All", "Cmd+A", -1, K::StandardEdit, "EditMenu"},

    MenuEntry{"selectmenu", "Select", "", -1, K::Menu, ""},
    MenuEntry{"SelectEquationField", "Equation Field 1", "Cmd+1", 0, K::Item, "selectmenu"},
    MenuEntry{"SelectEquationField", "Equation Field 2", "Cmd+2", 1, K::Item, "selectmenu"},
    MenuEntry{"SelectEquationField", "Equation Field 3", "Cmd+3", 2, K::Item, "selectmenu"},
    MenuEntry{"SelectEquationField", "Equation Field 4", "Cmd+4", 3, K::Item, "selectmenu"},
    MenuEntry{"SelectEquationField", "Equation Field 5", "Cmd+5", 4, K::Item, "selectmenu"},
    MenuEntry{"UntitledSeparator", "-", "", -1, K::Separator, "selectmenu"},
    MenuEntry{"SelectDecrementSlider", "Decrement Slider", "Cmd+[", -1, K::Item, "selectmenu"},
    MenuEntry{"SelectIncrementSlider", "Increment Slider", "Cmd+]", 1, K::Item, "selectmenu"},

    MenuEntry{"FeaturesMenu", "Features", "", -1, K::Menu, ""},
    MenuEntry{"FeaturesShowmainformulawindow", "Show main formula window", "Cmd+M", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"UntitledSeparator1", "-", "", -1, K::Separator, "FeaturesMenu"},
    MenuEntry{"FeaturesNumberBin", "Number Bin", "Cmd+B", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"UntitledSeparator0", "-", "", -1, K::Separator, "FeaturesMenu"},
    MenuEntry{"FeaturesCalculator", "Calculator", "Cmd+O", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesCircuits", "Circuit Simulator", "Cmd+S", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesGravity", "Gravity Inspector", "Cmd+G", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesForceDiagrams", "Force Diagrams", "Cmd+F", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesRurudaruzizeZO", "RurudaruzizeZO", "", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesZizIziz", "ZizIziz", "", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesMotionAnalysis", "Motion Analysis", "Cmd+Y", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesOrbits", "Orbits", "", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesOscillations", "Oscillations", "", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesOptics", "Optics", "Cmd+O", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesPeriodicTable", "Periodic Table", "Cmd+T", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"OtherThermodynamics", "Thermodynamics", "", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesProjectiles", "Projectile Simulator", "Cmd+P", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesQuadratic", "Quadratic", "Cmd+D", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesResistorColorBands", "Resistor Color Bands", "", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesSuperposition", "Superposition", "Cmd+N", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesSpectrum", "Spectrum", "", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesUnitConverter", "Unit Converter", "Cmd+U", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"FeaturesVectors", "DudavuRure", "Cmd+R", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"OtherVisualVectorAddition", "Visual Vector Addition", "", -1, K::Item, "FeaturesMenu"},
    MenuEntry{"UntitledSeparator2", "-", "", -1, K::Separator, "FeaturesMenu"},

    MenuEntry{"ModeMenu", "Mode", "", 1, K::Menu, ""},
    MenuEntry{"ModeLiveCalculation", "Live Calculation", "", -1, K::Item, "ModeMenu"},
    MenuEntry{"ModeClassicCalculation", "Manual Calculation", "", -1, K::Item, "ModeMenu"},
    MenuEntry{"UntitledSeparator7", "-", "", -1, K::Separator, "ModeMenu"},
    MenuEntry{"ModeWhatsthedifference", "What's the difference?", "", -1, K::Item, "ModeMenu"},

    MenuEntry{"InternetMenu", "Internet", "", -1, K::Menu, ""},
    MenuEntry{"InternetGotoMakerSite", "Go to www.example.com", "", -1, K::Item, "InternetMenu"},
    MenuEntry{"InternetGotoProductSite", "Go to orrimax.example.com", "", -1, K::Item, "InternetMenu"},
    MenuEntry{"InternetEmailSupport", "Email support@example.com", "", -1, K::Item, "InternetMenu"},
    MenuEntry{"UntitledSeparator6", "-", "", -1, K::Separator, "InternetMenu"},
    MenuEntry{"InternetPrintableReferenceSheetsLinks", "Printable Reference Sheets", "", -1, K::Submenu, "InternetMenu"},
    MenuEntry{"PrintableReferenceSheetsLinksKinematics", "Kinematics Reference Sheet", "", -1, K::Item, "InternetPrintableReferenceSheetsLinks"},
    MenuEntry{"PrintableReferenceSheetsLinksProjectiles", "Projectiles Reference Sheet", "", -1, K::Item, "InternetPrintableReferenceSheetsLinks"},
    MenuEntry{"PrintableReferenceSheetsLinksDynamics", "Dynamics Reference Sheet", "", -1, K::Item, "InternetPrintableReferenceSheetsLinks"},
    MenuEntry{"PrintableReferenceSheetsLinksEnergy", "Energy Reference Sheet", "", -1, K::Item, "InternetPrintableReferenceSheetsLinks"},
    MenuEntry{"PrintableReferenceSheetsLinksGravitation", "Gravitation Reference Sheet", "", -1, K::Item, "InternetPrintableReferenceSheetsLinks"},
    MenuEntry{"PrintableReferenceSheetsLinksMathematics", "Mathematics Reference Sheet", "", -1, K::Item, "InternetPrintableReferenceSheetsLinks"},
    MenuEntry{"UntitledSeparator5", "-", "", -1, K::Separator, "InternetPrintableReferenceSheetsLinks"},
    MenuEntry{"PrintableReferenceSheetsLinksOrrimaxManual", "Orrimax Manual", "", -1, K::Item, "InternetPrintableReferenceSheetsLinks"},
    MenuEntry{"InternetGotoClassroomSite", "Go to the classroom.example.org", "", -1, K::Item, "InternetMenu"},
    MenuEntry{"InternetGotoHyperPhysicsReference", "Go to HyperPhysics Reference", "", -1, K::Item, "InternetMenu"},
    MenuEntry{"UntitledSeparator3", "-", "", -1, K::Separator, "InternetMenu"},
    MenuEntry{"InternetCheckforUpdates", "Check for Updates", "", -1, K::Item, "InternetMenu"},

    MenuEntry{"HelpMenu", "Help", "", -1, K::Menu, ""},
    MenuEntry{"HelpKeyboardShortcuts", "Keyboard Shortcuts", "", -1, K::Item, "HelpMenu"},
    MenuEntry{"HelpShowFirstrunwindow", "Show First-run window", "", -1, K::Item, "HelpMenu"},
    MenuEntry{"HelpHelp", "Help", "Cmd+Shift+H", -1, K::Item, "HelpMenu"},
};

}  // namespace

// The span views the static table itself, with no copy, so the entries stay valid for the whole
// run and the caller has nothing to free.
std::span<const MenuEntry> mainMenuEntries() { return kEntries; }

// Scans the table in order and returns the first entry whose name matches exactly, letter case
// included. Names alone are not unique: SelectEquationField stands in five rows with indexes 0 to
// 4. A negative index accepts any row, so that name with -1 gives Equation Field 1, while index 2
// gives Equation Field 3. An index of zero or more must equal the stored one, so FileAbout, stored
// with -1, is not found with index 0.
const MenuEntry* findMenuEntry(std::string_view name, int index) {
    for (const auto& e : kEntries)
        if (e.name == name && (index < 0 || e.index == index)) return &e;
    // An unknown name and an unmatched index both end here, so callers must test the pointer
    // before using it.
    return nullptr;
}

// Rewrites a shortcut part by part and keeps their order: Cmd+Option+D becomes Ctrl+Alt+D. Empty
// text, as held by entries without a shortcut, gives empty text.
std::string portableShortcut(std::string_view shortcut) {
    struct Word { std::string_view mac, portable; };
    constexpr Word words[] = {{"Cmd", "Ctrl"}, {"Option", "Alt"}, {"Shift", "Shift"}};
    std::string out;
    while (!shortcut.empty()) {
        // Trace of Cmd++: the first round cuts at position 3 and leaves a lone +, in which no
        // further separator is found, giving Ctrl++. A search from 0 would take that + as a
        // separator and lose the key.
        auto plus = shortcut.find('+', 1);  // a "+" key itself stays as the key
        std::string_view part = shortcut.substr(0, plus);
        // Parts that match no listed word, such as a letter key or a semicolon, keep their
        // spelling.
        std::string piece(part);
        // Compares the original part, not piece, so text already replaced is not matched a second
        // time.
        for (const auto& w : words)
            if (part == w.mac) piece = w.portable;
        if (!out.empty()) out += '+';
        out += piece;
        // The last part has no separator after it. Without this exit, npos + 1 would wrap to 0,
        // remove_prefix would drop nothing and the loop would never end.
        if (plus == std::string_view::npos) break;
        shortcut.remove_prefix(plus + 1);
    }
    return out;
}

}  // namespace orrimax
