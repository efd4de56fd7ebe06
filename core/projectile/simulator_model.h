#pragma once
// The projectile simulator without its window: the launch fields and the other
// inputs as typed, the switches and pages, and what each change recomputes.
// The window only forwards the user's actions here and renders the state.
//
// Every change of a launch input runs the recalculation: the curve-switch
// test, the input history store, the drag landing time, the main calculation
// (both flights, grid, picture, result pages), the refill of the motion table
// on show, and the run counter N. A text written by the model itself (a slider
// into its field, a planet into gravity, the landing reset) runs that field's
// change handling at once, nested, as typing does; writing the text a field
// already holds changes nothing.
//
// Messages for the user are queued in order; the window shows them after the
// call. The "impossible parameters" message comes only from the user's own
// change, at most once per change: pointer moves, the first drawing and
// painting never raise it, and its landing-height reset cannot loop. Typed
// text is not interrupted: a typed launch value that leaves no flight is
// reported, and the landing height reset, when the value is entered (Return,
// or the field losing the focus), if there is still no flight then; so is a
// launch value typed with neither curve shown, once per change, and drag
// switched on by a table that typing refilled.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/projectile/flight_picture.h"
#include "core/projectile/help_slides.h"
#include "core/projectile/input_history.h"
#include "core/projectile/landing_time.h"
#include "core/projectile/launch_inputs.h"
#include "core/projectile/motion_table.h"
#include "core/projectile/panel_labels.h"

namespace orrimax::projectile {

enum class LaunchField { InitialVelocity, Theta, VerticalDistance, Gravity, Landing, Mass, KConstant };

// One row per launch field, in the order of LaunchField.
struct LaunchFieldInfo {
    LaunchField field;
    std::string_view name;            // the window's object name
    std::string LaunchTexts::*text;   // its text
    double LaunchInputs::*value;      // the number it reads as
};
inline const LaunchFieldInfo kLaunchFields[] = {
    {LaunchField::InitialVelocity, "initialvelocity", &LaunchTexts::initialvelocity, &LaunchInputs::v0},
    {LaunchField::Theta, "theta", &LaunchTexts::theta, &LaunchInputs::theta},
    {LaunchField::VerticalDistance, "verticaldistance", &LaunchTexts::verticaldistance, &LaunchInputs::yi},
    {LaunchField::Gravity, "gravity", &LaunchTexts::gravity, &LaunchInputs::g},
    {LaunchField::Landing, "landing", &LaunchTexts::landing, &LaunchInputs::yL},
    {LaunchField::Mass, "mass", &LaunchTexts::mass, &LaunchInputs::m},
    {LaunchField::KConstant, "kconstant", &LaunchTexts::kconstant, &LaunchInputs::k},
};

// The fields of the two table pages.
enum class TableField { IdealStep, IdealTime, DragStep, DragTime };

// The four lists: ideal table, ideal row at a time, drag table, drag row at a time.
enum class MotionList { Ideal, IdealAtTime, Drag, DragAtTime };

enum class Page { Graph = 0, IdealTable = 1, DragTable = 2, Help = 3 };

inline constexpr const char* kImpossibleMessage =
    "The parameters you have chosen for initial velocity, gravity, angle, or landing height are not "
    "physically possible.\r\rFor example, you may have chosen a landing height that the projectile cannot "
    "achieve based on the initial velocity, initial height, and initial angle";
inline constexpr const char* kColonImpossibleMessage =
    "The parameters you have chosen for initial velocity, gravity, angle, and landing height are not "
    "physically possible.";
inline constexpr const char* kNoCurveMessage = "You must select 'Show Drag' or 'Show Dragless' or both";
inline constexpr const char* kDragEnabledMessage = "Projectile drag has been enabled for this feature to work correctly.";
inline constexpr const char* kDragMask = "0.##";  // the drag constant's input mask after its first edit

class SimulatorModel {
public:
    SimulatorModel();

    // The window has been built: the controls open (planet menu on "Earth",
    // segment "Graph", slide "Welcome", the first drawing), then the window
    // (pointer marker on, N = 1, ideal tracking).
    void open();

    // --- the user's actions ---
    void editLaunchField(LaunchField f, std::string text);  // typed text
    void enterLaunchField();  // the typed value is entered: Return, or the field loses the focus
    void moveSlider(int slider, int value);                 // Slider1..3: speed, angle, launch height
    void pressGravity();                                    // a click into the gravity field
    void keyInGravity();                                    // before a key reaches the gravity field
    void choosePlanet(int row);
    void setDrag(bool on);   // "Enable and Show Drag"
    void setIdeal(bool on);  // "Ideal Projectile Motion"
    void clickDisclosure();  // "Advanced Drag Options"
    void chooseSegment(int index);
    void clickTrackButton();
    void recallHistory();  // the history step button ">"
    void pointerEntered();
    void pointerMoved(std::int64_t x, std::int64_t y);  // pixels over the graph, clamped to 32 bits
    void pointerLeft();
    void generateIdealTable();
    void clearIdealTable();
    void generateDragTable();
    void clearDragTable();
    void editTableField(TableField f, std::string text);
    void selectHelpSlide(int row);
    void nextHelpSlide();
    void previousHelpSlide();
    // The colon-form composer: rewrites the result pages in the colon form and
    // dots the flights onto the graph picture. Nothing in the window calls it.
    void composeColonForm();

    // Messages to show, oldest first; taking them empties the queue.
    std::vector<std::string> takeMessages();

    // --- state for the window ---
    const std::string& fieldText(LaunchField f) const;
    const std::string& tableFieldText(TableField f) const;
    bool kconstantMasked() const { return kMasked_; }
    bool dragOn() const { return drag_; }
    bool idealOn() const { return dragless_; }
    bool dragOptionsShown() const { return dragOptionsShown_; }
    Page page() const { return page_; }
    int segment() const { return segment_; }
    int planetRow() const { return planetRow_; }
    const std::string& trackButtonCaption() const { return trackCaption_; }
    const LabelBoard& labels() const { return labels_; }
    std::optional<Rgb> readoutColour() const { return readoutColour_; }
    // The picture the graph paints: none before the first complete drawing.
    const draw::Picture* graphPicture() const { return shownPicture_.get(); }
    std::uint64_t graphRevision() const { return graphRevision_; }
    const std::vector<ShownRow>& listRows(MotionList l) const { return lists_[index(l)].rows; }
    std::uint64_t listRevision(MotionList l) const { return lists_[index(l)].revision; }
    const HelpSlideSelection& helpSlides() const { return help_; }

    // Working values the window keeps in its hidden fields.
    std::int64_t runCount() const { return N_; }
    double mainTime() const { return mainTime_; }
    double dragLandingTime() const { return dragTime_; }
    LandingStatus dragLandingStatus() const { return dragStatus_; }
    std::string dragTimeText() const;    // xfield
    std::string extentText() const;      // EditField2
    std::string cellCountText() const;   // cellsize
    std::string runCountText() const;    // nfield
    const std::string& pointerXText() const { return pointerXText_; }  // static1
    const std::string& pointerYText() const { return pointerYText_; }  // static2
    std::int64_t canvasTag() const { return canvasTag_; }
    std::int64_t pointerColumn() const { return mouseX_; }
    std::int64_t tracking() const { return blueblack_; }
    const InputHistory& history() const { return history_; }

private:
    struct List {
        std::vector<ShownRow> rows;
        std::uint64_t revision = 0;
    };
    static std::size_t index(MotionList l) { return static_cast<std::size_t>(l); }

    void beginUserEvent() {
        userEvent_ = true;
        typing_ = false;
        impossibleReported_ = false;
    }
    void beginQuietEvent() {
        userEvent_ = false;
        typing_ = false;
    }
    void reportImpossible();
    void tellNoCurve();

    std::string& textOf(LaunchField f);
    void writeField(LaunchField f, std::string text);  // as code writes it: raises the change handling
    void onLaunchTextChanged(LaunchField f);
    void recalculate(bool refillTable, bool setsMask);
    void refillTableOnShow();
    void selectPlanet(int row);
    void planetChanged();
    void tickDrag(bool on);  // the drag switch set by code: runs its action when it changes
    void curveSwitchChanged();
    void recomputeAndStore();  // landing time, main calculation, history store

    // Computing steps.
    LaunchInputs inputs() const { return parseLaunch(texts_); }
    void storeInputs();
    void findDragLandingTime();
    void mainCalculation();
    void applyGridScale();
    void fillIdealTable();
    void fillIdealRow();
    bool fillDragTable();  // false when the rows were capped
    void fillDragRow();
    void setList(MotionList l, const std::vector<MotionRow>& rows);
    bool dragAvailable(const LaunchInputs& in) const;

    // Inputs as typed.
    LaunchTexts texts_;
    std::string idealStep_ = "0.05", idealTime_, dragStep_ = "0.05", dragTimeField_;
    bool kMasked_ = false;

    // Switches, pages, selections.
    bool drag_ = false, dragless_ = true, dragOptionsShown_ = false;
    Page page_ = Page::Graph;
    int segment_ = -1;
    int planetRow_ = -1;
    std::string trackCaption_ = "Track Drag";
    HelpSlideSelection help_;

    // Working values.
    std::int64_t N_ = 0, blueblack_ = 0, canvasTag_ = 0, mouseX_ = 0, mouseY_ = 0, dragAlert_ = 0;
    double mainTime_ = 0;
    double dragTime_ = 0.01;  // before any search, as the hidden field starts
    LandingStatus dragStatus_ = LandingStatus::Landed;
    std::optional<double> extent_;
    double cellCount_;
    std::string pointerXText_, pointerYText_;
    InputHistory history_;

    // Outputs.
    LabelBoard labels_;
    std::optional<Rgb> readoutColour_;
    std::shared_ptr<draw::Picture> drawing_;       // the picture being drawn
    std::shared_ptr<draw::Picture> shownPicture_;  // the picture the graph paints
    std::uint64_t graphRevision_ = 0;
    std::array<List, 4> lists_;
    std::vector<std::string> messages_;

    bool userEvent_ = false;
    bool typing_ = false;             // the event is typing into a launch field
    bool impossibleReported_ = false;
    bool impossiblePending_ = false;  // typed text left no flight: told when it is entered
    bool noCurvePending_ = false;     // typed with neither curve shown: told when it is entered
    bool dragEnabledPending_ = false; // typing filled the drag table with drag off: told when it is entered
};

}  // namespace orrimax::projectile
