#pragma once
// The formula window: the main window of the application. Topic and
// equation lists on the left, five value rows, the slider strip, the
// equation's picture, its description and abbreviations, and the main
// toolbar. The window only forwards what the user does to the formula
// engine (core/formula/session.h) and shows the state that results.
#include <functional>
#include <QString>
#include <QTimer>
#include <array>

#include "core/formula/session.h"
#include "platform/tool_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTableWidget;

namespace orrimax {
class PictureCanvas;
class ShapeWidget;
}  // namespace orrimax

namespace orrimax::formula {

// Largest font size of the value rows' variable labels ("xi = ") and units;
// each column takes one size, the largest at which all its texts fit.
inline constexpr double kRowLabelPoints = 16;

class FieldEdit;
class FormulaToolbar;

class FormulaWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit FormulaWindow(QWidget* parent = nullptr);
    ~FormulaWindow() override;

    const FormulaSession& session() const { return session_; }

    // Settings as the preferences window reads and writes them; a change is
    // kept in the application object too, so that a window built again in
    // this run starts with it.
    int roundingType() const { return session_.roundingType(); }
    int calcMode() const { return session_.calcMode(); }
    int checkUpdates() const { return session_.checkUpdates(); }
    void setRoundingType(int roundingType);
    void setCalcMode(int calcMode);
    // True from opening until the launch version check starts, a tenth of a
    // second after the window's first paint (a second after it was shown, if
    // it does not paint); false when this launch checks nothing.
    bool launchCheckPending() const { return afterFirstPaint_ == AfterFirstPaint::LaunchCheck; }
    // True from a first launch's opening until the tour is offered, a tenth
    // of a second after the window's first paint (or a second after it was
    // shown, as above).
    bool tourPending() const { return afterFirstPaint_ == AfterFirstPaint::Tour; }

    // Controls, for tests and for the windows that read them.
    QListWidget* topicList() const { return sectionList_; }
    QListWidget* equationList() const { return equationList_; }
    FieldEdit* field(int row) const { return rows_[static_cast<std::size_t>(row)].field; }
    ShapeWidget* rowFrame(int row) const { return rows_[static_cast<std::size_t>(row)].frame; }
    ShapeWidget* marker(int row) const { return rows_[static_cast<std::size_t>(row)].marker; }
    QLabel* varText(int row) const { return rows_[static_cast<std::size_t>(row)].label; }
    QLabel* unitText(int row) const { return rows_[static_cast<std::size_t>(row)].unit; }
    QLabel* title() const { return formulaName_; }
    QLabel* description() const { return descriptionText_; }
    QTableWidget* abbreviations() const { return abbreviationList_; }
    PictureCanvas* canvas() const { return canvas_; }
    QSlider* slider() const { return varSlider_; }
    QPushButton* backButton() const { return backOne_; }
    QPushButton* forwardButton() const { return forwardOne_; }
    QLineEdit* initialBound() const { return initialBound_; }
    QLineEdit* finalBound() const { return finalBound_; }
    QLabel* sliderName() const { return slideVarName_; }
    QLabel* sliderUnit() const { return slideUnitName_; }
    QLabel* stepLabel() const { return incText_; }
    FormulaToolbar* toolbar() const { return toolbar_; }
    ShapeWidget* titleBar() const { return blueRectangle_; }
    ShapeWidget* topicBar() const { return blueRectangle1_; }
    ShapeWidget* equationBar() const { return blueRectangle2_; }
    ShapeWidget* pictureFrame() const { return formulaRect_; }
    ShapeWidget* descriptionPanel() const { return roundRectangle1_; }
    ShapeWidget* sliderStrip() const { return sliderRoundRec_; }

    // A variable label as its row shows it: "vix=" and "vi = " as "vix =", "vi =".
    static QString shownLabel(const QString& label);

    // The main toolbar's click, by caption.
    void toolbarClicked(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the launch leaves until the window's first paint has reached the
    // screen: a first launch's tour, or a later launch's version check. A
    // window shown but never painted (started minimised, or on a workspace
    // not in view) runs it a while after it was shown.
    enum class AfterFirstPaint { Nothing, Tour, LaunchCheck };
    static constexpr int kAfterFirstPaintMs = 100;   // from the first paint to its step
    static constexpr int kUnpaintedStepMs = 1000;    // from showing, when no paint came
    AfterFirstPaint afterFirstPaint_ = AfterFirstPaint::Nothing;
    bool afterFirstPaintQueued_ = false;

    struct RowControls {
        ShapeWidget* frame = nullptr;
        ShapeWidget* marker = nullptr;
        QLabel* label = nullptr;
        FieldEdit* field = nullptr;
        QLabel* unit = nullptr;
    };

    void buildSliderStrip(QWidget* c);
    void buildTitleAndPicture(QWidget* c);
    void buildRow(QWidget* c, int row);
    void buildDescription(QWidget* c);
    void buildLists(QWidget* c);
    void buildBars(QWidget* c);
    void bindMenus();

    void open();
    void runAfterFirstPaint();
    void offerTour();
    void applyModeMenus();
    void keepSettings();
    void applyChosenSettings();
    void relayout();
    void setHeaderColours(bool active);
    void focusAfter(const KeyOutcome& outcome);

    // Shows the engine's state in the controls.
    void sync();
    // A step of the window's own (the slider strip, a menu command, a click
    // on a row's background), then shown; where it wrote over the value
    // field the keyboard is in, that field's new text is selected, so the
    // next number typed replaces it.
    void ownStep(const std::function<void()>& step);
    void syncLists();
    void syncRows();
    void syncSlider();

    FormulaSession session_;
    bool syncing_ = false;
    bool resizedOnce_ = false;

    FormulaToolbar* toolbar_ = nullptr;
    QListWidget* sectionList_ = nullptr;
    QListWidget* equationList_ = nullptr;
    std::array<RowControls, kFieldCount> rows_{};

    ShapeWidget* sliderRoundRec_ = nullptr;
    QSlider* varSlider_ = nullptr;
    QPushButton* forwardOne_ = nullptr;
    QPushButton* backOne_ = nullptr;
    QLabel* slideVarName_ = nullptr;
    QLineEdit* initialBound_ = nullptr;
    QLabel* toText_ = nullptr;
    QLabel* slideUnitName_ = nullptr;
    QLineEdit* finalBound_ = nullptr;
    QLabel* incText_ = nullptr;

    ShapeWidget* blueRectangle_ = nullptr;
    QLabel* formulaNameDropShadow_ = nullptr;
    QLabel* formulaName_ = nullptr;
    ShapeWidget* formulaRect_ = nullptr;
    PictureCanvas* canvas_ = nullptr;

    ShapeWidget* roundRectangle1_ = nullptr;
    ShapeWidget* descriptionRectangleSquare_ = nullptr;
    ShapeWidget* descriptionRectangle_ = nullptr;
    QLabel* descriptionText_ = nullptr;
    QTableWidget* abbreviationList_ = nullptr;

    ShapeWidget* blueRectangle1_ = nullptr;
    ShapeWidget* blueRectangle2_ = nullptr;
};

}  // namespace orrimax::formula
