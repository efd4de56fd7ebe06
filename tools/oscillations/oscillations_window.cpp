/*
 * Connects the form's controls to the oscillations model in both directions. The constructor
 * builds the controls, fills the lists, opens the model, shows its state and only then connects
 * signals. After that a user action goes to the model first, and the show functions copy the
 * result back into the controls. Where a written control would answer with a change signal of its
 * own, its signals are blocked, so the window's writing is not taken for the user's. The graph
 * works the other way round: the canvas asks for a picture when it paints, so handlers only
 * request an update.
 */
#include "tools/oscillations/oscillations_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/field_entry.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/graph_canvas.h"
#include "tools/oscillations/oscillations_form.h"

namespace orrimax::oscillations {

namespace {


// The input fields and the model's field each one shows.
struct FieldBinding {
    const char* name;
    Field field;
    const char* spoken;  // the name a screen reader gives it
};
// One row gives a field its spoken name, its edit handler and its place in showFields, since all
// three loops run over this table.
constexpr FieldBinding kFields[] = {
    {"optfield1", Field::Parameter1, "First parameter"}, {"optfield2", Field::Parameter2, "Second parameter"},
    {"period", Field::Period, "Period (s)"},             {"amplitude", Field::Amplitude, "Amplitude (m)"},
    {"frequencyy", Field::Frequency, "Frequency (Hz)"},  {"omega", Field::Omega, "Angular frequency (rad/s)"},
    {"phase", Field::Phase, "Phase (rad)"},              {"decayconstant", Field::Damping, "Damping constant"},
};

// Spoken names of the second-wave page's controls, which have no label of their own beside them.
struct SpokenName {
    const char* control;
    const char* spoken;
};
constexpr SpokenName kSecondWaveNames[] = {
    {"amp22", "Second wave amplitude (m)"},  {"frequency22", "Second wave frequency (Hz)"},
    {"Slider1", "Second wave amplitude"},    {"Slider2", "Second wave frequency"},
    {"amp33", "Third wave amplitude (m)"},   {"frequency33", "Third wave frequency (Hz)"},
    {"Slider3", "Third wave amplitude"},     {"Slider4", "Third wave frequency"},
};

constexpr double kFieldPoints = 12;      // the fields' size in the layout

// The member pointers let a single loop fill the panel: for the row "domega", p.*b.line reads
// p.omega and p.*b.compact reads p.omegaCompact.
struct PanelBinding {
    const char* name;
    std::string DataPanel::*line;
    std::string DataPanel::*compact;  // the same line in exponent form
};
constexpr PanelBinding kPanel[] = {
    {"damp", &DataPanel::amplitude, &DataPanel::amplitudeCompact},
    {"domega", &DataPanel::omega, &DataPanel::omegaCompact},
    {"dfreq", &DataPanel::frequency, &DataPanel::frequencyCompact},
    {"doffset", &DataPanel::phase, &DataPanel::phaseCompact},
    {"dkconstant", &DataPanel::parameter1, &DataPanel::parameter1Compact},
    {"dmass", &DataPanel::parameter2, &DataPanel::parameter2Compact},
    {"ddecay", &DataPanel::damping, &DataPanel::dampingCompact},
    {"dlenght", &DataPanel::period, &DataPanel::periodCompact},
    {"denergy", &DataPanel::energy, &DataPanel::energyCompact},
    {"dwavelenght", &DataPanel::wavelength, &DataPanel::wavelength},  // no number: only its caption
    {"dvelocity", &DataPanel::speed, &DataPanel::speed},
};

struct CurveBinding {
    const char* name;
    Curve curve;
};
constexpr CurveBinding kCurves[] = {
    {"showposition", Curve::Position}, {"showvelocity", Curve::Velocity}, {"showacceleration", Curve::Acceleration}};

// The position here is the index into the model's ticks(): t1 shows entry 0 and t9 entry 8, so
// reordering the names would mislabel the axis.
constexpr const char* kTicks[] = {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9"};

// Keyboard order: the inputs, the chooser after them, the curve boxes, More
// Info, then the graph page's controls.
constexpr const char* kTabOrder[] = {"optfield1", "optfield2", "period", "amplitude", "frequencyy", "omega",
                                     "phase", "decayconstant", "PopupMenu1", "showposition", "showvelocity",
                                     "showacceleration", "PushButton2", "PushButton1", "PopupMenu2", "ComboBox1"};

}  // namespace

OscillationsWindow::OscillationsWindow(QWidget* parent) : ToolWindow(QStringLiteral("GraphWindow"), parent) {
    setWindowTitle(QStringLiteral("Oscillations"));
    setContentSize(kOscillationsWidth, kOscillationsHeight);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    form_.build(content(), oscillationsForm(), [this](const FormRow&) -> QWidget* {
        // The canvas receives the address of picture_, which is a member so that it outlives this
        // call. canvas_ is set here, so the form must be built before showGraph or connectControls
        // uses it.
        canvas_ = new GraphCanvas([this] {
            // Every paint draws from the fields as they are now.
            picture_ = model_.graph();
            return &picture_;
        }, nullptr, CanvasLook::rounded(true));
        return canvas_;
    });
    for (const FieldBinding& b : kFields)
        layout::setAccessibleLabel(form_.control(QString::fromLatin1(b.name)), QString::fromUtf8(b.spoken));
    for (const SpokenName& n : kSecondWaveNames)
        layout::setAccessibleLabel(form_.control(QString::fromLatin1(n.control)), QString::fromUtf8(n.spoken));
    layout::setAccessibleLabel(form_.control(QStringLiteral("PopupMenu1")), QStringLiteral("Oscillator"));
    layout::setAccessibleLabel(form_.control(QStringLiteral("PopupMenu2")), QStringLiteral("Time scale (s)"));
    layout::setAccessibleLabel(form_.control(QStringLiteral("ComboBox1")), QStringLiteral("Zoom (%)"));
    form_.controls().setTabChain(kTabOrder);
    // The lists need their rows before showFields and showGraph can select one by index.
    fillLists();
    model_.open();
    showFields();
    showGraph();
    showPanel();
    showPage();
    // Connected last: adding the first row to an empty combo box already changes its current
    // index, and a live handler would pass that to the model as the user's choice.
    connectControls();
}

// Members are destroyed before the base class deletes the child widgets, so a field that signalled
// during that teardown would reach a form_ and model_ that are gone.
OscillationsWindow::~OscillationsWindow() { disconnectFields(); }  // the fields answer the form and model

// Row numbers of the first two lists go straight to the model and are compared with its
// chosenRow() and spanRow(), so rows must keep the order of the core tables. The zoom list is
// matched by text instead.
void OscillationsWindow::fillLists() {
    auto* kinds = form_.get<QComboBox>("PopupMenu1");
    for (const OscillatorKind& kind : kOscillatorKinds) kinds->addItem(QString::fromUtf8(kind.caption));
    auto* spans = form_.get<QComboBox>("PopupMenu2");
    for (const TimeSpan& span : kTimeSpans) spans->addItem(QString::fromUtf8(span.caption));
    auto* zoom = form_.get<QComboBox>("ComboBox1");
    for (const char* row : kZoomRows) zoom->addItem(QString::fromLatin1(row));
}

void OscillationsWindow::connectControls() {
    for (const FieldBinding& b : kFields) {
        auto* e = form_.get<QLineEdit>(b.name);
        const Field field = b.field;
        // textChanged also fires when code sets the text, which is why showFields blocks the
        // field's signals before writing to it.
        connect(e, &QLineEdit::textChanged, this, [this, field](const QString& t) { fieldEdited(field, t); });
        // The typing ends: the field shows the text the cascade left in it.
        // Return analyzes and keeps the keyboard in the field: its text is
        // selected then, so the number typed next replaces it instead of
        // joining the rewritten text ("2", Return, "5" is 5, not 2.05).
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // Called without a typing field, so the one just finished is rewritten along with the
            // others.
            showFields();
            // The signal comes both for Return and for lost focus; the focus test singles out
            // Return.
            if (e->hasFocus()) enterField(e);
        });
    }
    // Only the fields, captions and units follow this choice at once; the data panel waits for a
    // handler that calls showPanel.
    connect(form_.get<QComboBox>("PopupMenu1"), &QComboBox::currentIndexChanged, this, [this](int row) {
        model_.fields().choose(row);
        showFields();
    });
    connect(form_.get<QComboBox>("PopupMenu2"), &QComboBox::currentIndexChanged, this, [this](int row) {
        model_.chooseSpan(row);
        showGraph();
        showPanel();
    });
    // Typing in the box and picking a row both change its edit text, so this one handler serves
    // both, and the model sees each keystroke.
    connect(form_.get<QComboBox>("ComboBox1"), &QComboBox::editTextChanged, this, [this](const QString& t) {
        model_.setZoomText(t.toStdString());
        showGraph();
        showPanel();
    });
    connect(form_.get<QPushButton>("PushButton1"), &QPushButton::clicked, this, [this] {
        model_.analyze();
        showGraph();
        showPanel();
    });
    connect(form_.get<QPushButton>("PushButton2"), &QPushButton::clicked, this, [this] {
        model_.togglePage();
        showPage();
    });
    for (const CurveBinding& b : kCurves) {
        const Curve curve = b.curve;
        // A curve's visibility changes neither the tick labels nor the data panel, so a repaint is
        // enough.
        connect(form_.get<QCheckBox>(b.name), &QCheckBox::toggled, this, [this, curve](bool on) {
            model_.showCurve(curve, on);
            canvas_->update();
        });
    }
    // The slider's value goes through the model, and the text beside it is read back from there,
    // so the model alone decides how the number is written.
    connect(form_.get<QSlider>("Slider1"), &QSlider::valueChanged, this, [this](int value) {
        model_.setExtraAmplitudeSlider(value);
        const QSignalBlocker block(form_.get<QLineEdit>("amp22"));
        form_.get<QLineEdit>("amp22")->setText(qs(model_.extraAmplitudeText()));
    });
    // Only the horizontal position matters, because it picks the point of the graph to read. The
    // labels change and the canvas is not repainted.
    connect(canvas_, &GraphCanvas::pointerMovedOn, this, [this](int x, int) {
        model_.pointAt(x);
        showReadout();
    });
}

void OscillationsWindow::fieldEdited(Field field, const QString& text) {
    model_.fields().edit(field, text.toStdString());
    // sender() is the field whose signal is being handled, and showFields leaves that one alone.
    // Called outside a signal it would be null, and no field would be spared.
    showFields(qobject_cast<const QLineEdit*>(sender()));
}

void OscillationsWindow::showFields(const QLineEdit* typing) {
    const OscillatorFields& f = model_.fields();
    for (const FieldBinding& b : kFields) {
        auto* e = form_.get<QLineEdit>(b.name);
        const QString t = qs(f.text(b.field));
        // Skips the resizing below as well, so text, caret and font size stay put under the user's
        // typing.
        if (e == typing) continue;
        // Setting a text moves the caret and drops the selection, so a field that already shows
        // the right text is not touched.
        if (e->text() != t) {
            // Without the blocker the new text would come back through fieldEdited as if typed,
            // and the cascade would run again from a rewritten value.
            const QSignalBlocker block(e);
            e->setText(t);
        }
        // A long worked-out value is set smaller, and shown from its sign and
        // first digit where even that cannot hold it: with the caret at its
        // end, f = 71176254341717.7031 Hz read "41717.7031".
        layout::fitFieldText(e, layout::font(kFieldPoints), layout::kLeastFieldPixels);
    }
    for (const char* name : {"optfield1", "optfield2"}) form_.control(QString::fromLatin1(name))->setEnabled(f.parametersEnabled());
    form_.get<QLabel>("StaticText5")->setText(QString::fromUtf8(f.name1()));
    form_.get<QLabel>("StaticText6")->setText(QString::fromUtf8(f.name2()));
    form_.get<QLabel>("StaticText7")->setText(QString::fromUtf8(f.unit1()));
    form_.get<QLabel>("StaticText8")->setText(QString::fromUtf8(f.unit2()));
    form_.get<QLabel>("StaticText19")->setText(QString::fromUtf8(f.dampingUnit()));
    auto* kinds = form_.get<QComboBox>("PopupMenu1");
    // The chooser follows the model here; its signal is blocked because it would call choose() for
    // a row the model already holds.
    if (kinds->currentIndex() != f.chosenRow()) {
        const QSignalBlocker block(kinds);
        kinds->setCurrentIndex(f.chosenRow());
    }
}

void OscillationsWindow::showGraph() {
    auto* spans = form_.get<QComboBox>("PopupMenu2");
    if (spans->currentIndex() != model_.spanRow()) {
        const QSignalBlocker block(spans);
        spans->setCurrentIndex(model_.spanRow());
    }
    auto* zoom = form_.get<QComboBox>("ComboBox1");
    // While the typed zoom equals the model's text nothing is written, so the caret stays where
    // the user is typing.
    if (zoom->currentText() != qs(model_.zoomText())) {
        const QSignalBlocker block(zoom);
        // A zoom that is one of the rows is chosen as that row, so the list
        // opens on it; an editable box's text alone leaves the list on row 0.
        const int row = zoom->findText(qs(model_.zoomText()));
        // findText gives -1 when no row has that text, and the box then shows it as free text.
        if (row >= 0) zoom->setCurrentIndex(row);
        else zoom->setCurrentText(qs(model_.zoomText()));
    }
    for (std::size_t i = 0; i < std::size(kTicks); ++i)
        form_.get<QLabel>(kTicks[i])->setText(QString::fromUtf8(model_.ticks()[i]));
    // Only schedules a paint; the picture itself is worked out in the canvas callback, from the
    // model as it stands at that time.
    canvas_->update();
}

void OscillationsWindow::showPanel() {
    const DataPanel& p = model_.panel();
    for (const PanelBinding& b : kPanel) layout::setReadoutText(form_.get<QLabel>(b.name), qs(p.*b.line), qs(p.*b.compact), 14);
}

// Runs on pointer moves alone, so a new span or zoom leaves these labels as they were until the
// pointer moves again.
void OscillationsWindow::showReadout() {
    const GraphReadout& r = model_.readout();
    layout::setReadoutText(form_.get<QLabel>("timeshow"), qs(r.time), qs(r.timeCompact), 11);
    layout::setReadoutText(form_.get<QLabel>("xshow"), qs(r.x), qs(r.xCompact), 11);
    layout::setReadoutText(form_.get<QLabel>("vshow"), qs(r.v), qs(r.vCompact), 11);
    layout::setReadoutText(form_.get<QLabel>("ashow"), qs(r.a), qs(r.aCompact), 11);
}

// The model's page value is used directly as the form's page number, so its enumerators must stay
// in step with the form: graph 0, formulas 1.
void OscillationsWindow::showPage() {
    form_.showPage(kGraphPanel, int(model_.page()));
    form_.get<QPushButton>("PushButton2")->setText(qs(model_.pageButtonCaption()));
}

}  // namespace orrimax::oscillations
