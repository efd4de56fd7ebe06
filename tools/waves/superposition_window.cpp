/*
 * Builds the wave superposition window and keeps its plot in step with its controls. The
 * constructor places the controls, starting from the rows in the layout header and registering
 * them by name, and only then connects them, since the handlers are found through those names.
 * After that, a change runs from control to `state_`, and `replot()` turns the whole state into
 * `plot_`, which the canvas reads when it paints. Sliders do not touch the state themselves: they
 * write text into their field, and the field's change signal does the rest. One button swaps the
 * graph page for a page of explanation.
 */
#include "tools/waves/superposition_window.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QPainter>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <algorithm>

#include "platform/colour.h"
#include "platform/field_entry.h"
#include "platform/layout.h"
#include "platform/graph_canvas.h"
#include "platform/shape_widget.h"
#include "platform/text.h"
#include "tools/waves/superposition_layout.h"

namespace orrimax::waves {

namespace {

constexpr int kWidth = 998;
constexpr int kHeight = 594;
// The page stack's place in window points. Its top-left corner is also the offset between window
// points and page points, so moving it shifts the local positions on both pages.
constexpr QRect kPanel(9, 4, 980, 374);
constexpr double kTextPoints = 12;
constexpr double kCaptionPoints = 11;
constexpr const char* kMoreInfo = "More Info";
constexpr const char* kShowGraph = "Show Graph";

// Decoded as UTF-8 because the Greek letters and subscript digits do not fit in Latin-1, which
// serves for the plain control names elsewhere.
const QString kInformation = QString::fromUtf8(
    "The principle of wave superposition is that different waves add to form new overall wave. Waves either have "
    "constructive or destructive interference. In constructive interference the amplitude of both waves add to form "
    "an even bigger amplitude whereas in destructive interference the amplitudes can cancel.\n"
    "\n"
    "The equation of a wave is simply:\n"
    "\n"
    "y = A\u00B7sin(2\u03C0f + \u03C9)\n"
    "\n"
    "A = amplitude in meters\n"
    "f = frequency of the wave in hertz\n"
    "\u03C9 = phase constant\n"
    "\n"
    "If you have more than one wave, the superimposed wave  is simply the sum of all the present waves\n"
    "\n"
    "y = y\u2081 + y\u2082 + y\u2083 ...");

// The range goes in before the value because Qt clamps a value to the current range. A new slider
// runs from 0 to 99, so setting 100 first would leave it at 99. Returns the slider so that the
// call can be nested in another.
QSlider* slider(QSlider* s, int maximum, int value, int lineStep, int pageStep) {
    s->setOrientation(Qt::Horizontal);
    s->setRange(0, maximum);
    s->setValue(value);
    s->setSingleStep(lineStep);
    s->setPageStep(pageStep);
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    return s;
}

// Takes only the horizontal alignment from the caller and adds vertical centring. Returning the
// label lets callers create, fill and use it in one expression.
QLabel* caption(QLabel* l, const char* text, double points, Qt::Alignment align) {
    l->setText(QString::fromUtf8(text));
    l->setFont(layout::font(points));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

}  // namespace

// The parent must already sit at its final place under content(), because its offset is read once,
// here. For example, CheckBox1 at (33, 415) in the group box at (20, 390) gets the local position
// (13, 25).
template <class W>
W* SuperpositionWindow::add(QWidget* parent, const char* name, const QRect& inWindow) {
    // Positions are given in window points, also inside containers.
    const QPoint origin = parent == content() ? QPoint() : parent->mapTo(content(), QPoint());
    W* w = layout::make<W>(parent, QString::fromLatin1(name), inWindow.translated(-origin));
    // Registration is what lets connectControls() and control() find the widget later, so each
    // name has to match the one used there.
    controls_.add(QString::fromLatin1(name), w);
    return w;
}

SuperpositionWindow::SuperpositionWindow(QWidget* parent) : ToolWindow(QStringLiteral("superposition"), parent) {
    setWindowTitle(QStringLiteral("Superposition"));
    setContentSize(kWidth, kHeight);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);

    // The stack comes first: both page builders size their page from its rectangle, and add()
    // measures through it to place what is on the page.
    pages_ = add<QStackedWidget>(content(), "PagePanel1", kPanel);
    auto* graph = new QWidget(pages_);
    auto* info = new QWidget(pages_);
    pages_->addWidget(graph);
    pages_->addWidget(info);
    pages_->setCurrentIndex(0);
    buildGraphPage(graph);
    buildInfoPage(info);
    buildWaveGroups();
    buildShowRow();
    pageButton_ = add<QPushButton>(content(), "PushButton1", QRect(873, 547, 97, 21));
    pageButton_->setText(QString::fromLatin1(kMoreInfo));
    pageButton_->setAutoDefault(false);
    layout::setFont(pageButton_, kTextPoints);

    // The layout's values are in place before any handler is attached; the
    // window then opens with its own values, which the fields do not all show.
    connectControls();
    state_ = SuperpositionState::opening();
    replot();
}

void SuperpositionWindow::buildGraphPage(QWidget* page) {
    // With the page filling the stack from (0, 0), a control's offset from the window is just the
    // stack's own corner.
    page->setGeometry(pages_->rect());
    // The source hands out the address of a member, which stays the same when replot() assigns a
    // new plot, so the canvas needs no new source after a change.
    auto* canvas = new GraphCanvas([this] { return &plot_.picture; }, page, CanvasLook::rounded(true).over(Qt::white));
    canvas->setObjectName(QStringLiteral("Canvas1"));
    // Built without add(), since its constructor takes more than a parent, so the shift into page
    // points is done by hand: (20, 13) becomes (11, 9).
    canvas->setGeometry(QRect(20, 13, 950, 325).translated(-kPanel.topLeft()));
    // The time labels lie under the curves, each set smaller (down to 6 px)
    // where it would take more than its room.
    canvas->setUnderlay([this](QPainter& p) {
        for (const PlotText& t : plot_.labels) {
            const QString text = qs(t.text);
            p.setFont(layout::shrunkFont(layout::font(t.pixelSize), 6, [&](const QFont& f) {
                return QFontMetricsF(f).horizontalAdvance(text) <= t.room;
            }));
            p.setPen(toQColor(t.colour));
            // Given a point, drawText puts the left end of the text's baseline there, so t.y is
            // the baseline and not the top of the label.
            p.drawText(QPointF(t.x, t.y), text);
        }
    });
    // replot() looks the canvas up under this name to repaint it.
    controls_.add(canvas->objectName(), canvas);

    auto* strip = add<QFrame>(page, "Placard2", QRect(20, 338, 950, 35));
    strip->setFrameShape(QFrame::StyledPanel);
    caption(add<QLabel>(page, "StaticText7", QRect(38, 346, 143, 20)),
            "Time Scale per gridline:", kTextPoints, Qt::AlignLeft);
    auto* time = add<QLineEdit>(page, "EditField1", QRect(186, 344, 58, 22));
    time->setText(QStringLiteral("1"));
    layout::setFont(time, kTextPoints);
    caption(add<QLabel>(page, "StaticText22", QRect(256, 346, 51, 20)), "seconds",
            kTextPoints, Qt::AlignLeft);
    caption(add<QLabel>(page, "StaticText9", QRect(647, 345, 39, 20)), "Zoom:",
            kTextPoints, Qt::AlignLeft);
    auto* zoom = add<QLineEdit>(page, "zoomzoomzoom", QRect(699, 344, 47, 21));
    zoom->setText(QStringLiteral("100"));
    zoom->setAlignment(Qt::AlignCenter);
    layout::setFont(zoom, kTextPoints);
    for (QLineEdit* e : {time, zoom}) layout::fitTypedField(e, layout::font(kTextPoints));
    caption(add<QLabel>(page, "StaticText10", QRect(754, 346, 14, 19)), "%",
            kTextPoints, Qt::AlignLeft);
    layout::setAccessibleLabel(slider(add<QSlider>(page, "Slider9", QRect(786, 348, 163, 17)), 100, 100, 1, 1),
                               QStringLiteral("Zoom (%)"));
    layout::pair(controls_.get<QLabel>(QStringLiteral("StaticText7")), time);
    layout::pair(controls_.get<QLabel>(QStringLiteral("StaticText9")), zoom);
}

void SuperpositionWindow::buildInfoPage(QWidget* page) {
    page->setGeometry(pages_->rect());
    auto* panel = add<QFrame>(page, "Placard1", QRect(20, 15, 950, 351));
    panel->setFrameShape(QFrame::StyledPanel);
    // caption() can set only the plain form of the font, so the font it has just set is replaced
    // through the label it returns.
    caption(add<QLabel>(page, "StaticText23", QRect(33, 30, 211, 19)),
            "More Information", 16, Qt::AlignLeft)
        ->setFont(layout::font(16, true));
    auto* text = add<QLabel>(page, "StaticText27", QRect(33, 61, 916, 285));
    text->setText(kInformation);
    text->setAccessibleName(kInformation.simplified());  // its paragraphs read as one run of text
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout::setFont(text, kTextPoints);
}

void SuperpositionWindow::buildWaveGroups() {
    // Each box is placed before its contents, because add() reads the box's position to turn their
    // window points into local ones.
    for (const WaveGroupRow& g : kWaveGroups) {
        auto* box = add<QGroupBox>(content(), g.box, g.boxPlace.rect());
        box->setTitle(QString::fromUtf8(g.title));
        layout::setFont(box, kTextPoints);
        auto* include = add<QCheckBox>(box, g.include, g.includePlace.rect());
        include->setText(QStringLiteral("Include Wave"));
        include->setChecked(true);
        layout::setFont(include, kTextPoints);

        struct Input {
            const char* captionName;
            Place captionPlace;
            const char* captionText;
            const char* field;
            Place fieldPlace;
            const char* fieldText;
            const char* sliderName;
            Place sliderPlace;
            int value, lineStep, pageStep;
            // Null when the input has no unit label, as for the amplitude; the loop below then
            // skips making one.
            const char* unitName;
            Place unitPlace;
            const char* unitText;
        };
        // The field text and the slider value are separate starting values and need not agree:
        // Wave One's phase field reads 2 while its slider stands at 0. No handler is attached yet,
        // so neither changes the other.
        const Input inputs[] = {
            {g.ampCaption, g.ampCaptionPlace, "Amplitude", g.ampField, g.ampFieldPlace, "100", g.ampSlider,
             g.ampSliderPlace, 100, 1, 20, nullptr, {}, nullptr},
            {g.freqCaption, g.freqCaptionPlace, "Frequency", g.freqField, g.freqFieldPlace, "1", g.freqSlider,
             g.freqSliderPlace, 100, 0, g.freqPageStep, g.hzLabel, g.hzPlace, "Hz"},
            {g.phaseCaption, g.phaseCaptionPlace, "Phase Constant", g.phaseField, g.phaseFieldPlace, g.phaseText,
             g.phaseSlider, g.phaseSliderPlace, 0, 0, 1, g.piLabel, g.piPlace, "\u03C0"},
        };
        for (const Input& in : inputs) {
            auto* cap = caption(add<QLabel>(box, in.captionName, in.captionPlace.rect()), in.captionText,
                                kCaptionPoints, Qt::AlignHCenter);
            auto* field = add<QLineEdit>(box, in.field, in.fieldPlace.rect());
            field->setText(QString::fromUtf8(in.fieldText));
            layout::setFont(field, kTextPoints);
            // A long typed value is set smaller, and read from its sign once the field is left.
            layout::fitTypedField(field, layout::font(kTextPoints));
            // The three groups share the same captions, so the group title is put in front, as in
            // "Wave One Amplitude". The field and its slider get the same spoken name.
            const QString spoken = QStringLiteral("%1 %2").arg(QString::fromUtf8(g.title), cap->text());
            layout::setAccessibleLabel(field, spoken);
            layout::setAccessibleLabel(
                slider(add<QSlider>(box, in.sliderName, in.sliderPlace.rect()), 100, in.value, in.lineStep, in.pageStep),
                spoken);
            if (in.unitName)
                caption(add<QLabel>(box, in.unitName, in.unitPlace.rect()), in.unitText, kCaptionPoints,
                        Qt::AlignLeft);
        }
    }
}

void SuperpositionWindow::buildShowRow() {
    for (const ShowRow& row : kShowRow) {
        auto* box = add<QCheckBox>(content(), row.box, row.boxPlace.rect());
        box->setText(QString::fromUtf8(row.caption));
        box->setChecked(row.ticked);
        layout::setFont(box, kTextPoints);
    }
    // The keys lie above the boxes, some inside the frame of the box before them.
    for (const ShowRow& row : kShowRow) {
        auto* key = new ShapeWidget(ShapeWidget::Kind::Oval, content());
        key->setObjectName(QString::fromLatin1(row.key));
        key->setGeometry(row.keyPlace.rect());
        key->setFill(toQColor(row.keyColour));
        key->setBorder(QColor());
        // A key can cover part of a check box: the box for Wave One spans x 271 to 446, and the
        // next key starts at 422. Mouse events pass through the key, so that part of the box still
        // takes clicks.
        key->setAttribute(Qt::WA_TransparentForMouseEvents);
        key->raise();
        controls_.add(key->objectName(), key);
    }
}

// Must run after all the build steps, as it looks the controls up by name. The link between a
// slider and its field goes one way: sliding rewrites the field, but typing leaves the slider
// where it is.
void SuperpositionWindow::connectControls() {
    auto field = [this](const char* name) { return controls_.get<QLineEdit>(QString::fromLatin1(name)); };
    auto sliderOf = [this](const char* name) { return controls_.get<QSlider>(QString::fromLatin1(name)); };
    auto box = [this](const char* name) { return controls_.get<QCheckBox>(QString::fromLatin1(name)); };

    for (int i = 0; i < kWaveCount; ++i) {
        const WaveGroupRow& g = kWaveGroups[static_cast<std::size_t>(i)];
        struct Binding {
            const char* field;
            const char* slider;
            WaveInput input;
        };
        const Binding bindings[] = {{g.ampField, g.ampSlider, WaveInput::Amplitude},
                                    {g.freqField, g.freqSlider, WaveInput::Frequency},
                                    {g.phaseField, g.phaseSlider, WaveInput::Phase}};
        for (const Binding& b : bindings) {
            QLineEdit* f = field(b.field);
            // Fires for typed text and for text set by the slider handler below, so both routes
            // reach the state here. The wave index and input are captured by value because the
            // loop variables are gone when the signal comes.
            connect(f, &QLineEdit::textChanged, this, [this, i, input = b.input](const QString& text) {
                editWave(state_, i, input, text.toStdString());
                replot();
            });
            connect(sliderOf(b.slider), &QSlider::valueChanged, f, [f, i, input = b.input](int value) {
                // Turned by the wheel, the slider leaves the keyboard in the
                // field: the value written there is selected, so the number
                // typed next replaces it.
                const FieldRewrite rewrite(f);
                f->setText(QString::fromStdString(waveSliderText(i, input, value)));
                // A long slid value is set smaller, and shown from its first
                // digit where even that cannot hold it: with the caret at its
                // end, a frequency of 214748364.7 Hz read "748364.7".
                layout::fitFieldText(f, layout::font(kTextPoints), layout::kLeastFieldPixels);
            });
        }
        // Slots 0 to 2 hold the frequency sliders and 3 to 5 the phase sliders. These are the ones
        // whose range follows the time scale; the amplitude and zoom sliders keep 0 to 100.
        rangedSliders_[static_cast<std::size_t>(i)] = sliderOf(g.freqSlider);
        rangedSliders_[static_cast<std::size_t>(i + 3)] = sliderOf(g.phaseSlider);
        connect(box(g.include), &QCheckBox::toggled, this, [this, i](bool on) {
            state_.waves[static_cast<std::size_t>(i)].included = on;
            replot();
        });
    }
    for (const ShowRow& row : kShowRow) {
        connect(box(row.box), &QCheckBox::toggled, this, [this, wave = row.wave](bool on) {
            // The overall wave's -1 has to be caught before the cast, which would turn it into a
            // huge index.
            if (wave < 0) state_.overallShown = on;
            else state_.waves[static_cast<std::size_t>(wave)].shown = on;
            replot();
        });
    }

    QLineEdit* zoom = field("zoomzoomzoom");
    connect(zoom, &QLineEdit::textChanged, this, [this](const QString& text) {
        editZoom(state_, text.toStdString());
        replot();
    });
    connect(sliderOf("Slider9"), &QSlider::valueChanged, zoom, [zoom](int value) {
        const FieldRewrite rewrite(zoom);  // turned by the wheel, as above
        zoom->setText(QString::fromStdString(zoomSliderText(value)));
    });
    connect(field("EditField1"), &QLineEdit::textChanged, this, [this](const QString& text) {
        const int maximum = editTimeScale(state_, text.toStdString());
        // A slider above its new maximum moves down to it without a word: a
        // range change never rewrites a value the user typed. The range starts
        // at 0, or at the maximum itself when that lies below 0.
        for (QSlider* s : rangedSliders_) {
            // Without the block, a slider at 100 given a maximum of 50 would signal its move to
            // 50, and the handler above would overwrite the field. The block ends with each pass
            // of the loop.
            const QSignalBlocker quiet(s);
            // Qt raises a maximum that lies below the minimum, so a range of 0 to -5 would become
            // 0 to 0. Taking the smaller value as the minimum gives -5 to -5 instead.
            s->setRange(std::min(0, maximum), maximum);
        }
        replot();
    });
    connect(pageButton_, &QPushButton::clicked, this, &SuperpositionWindow::switchPage);
}

// Rebuilds the plot from the full state, so a handler only has to store its change before calling
// this. update() merely schedules a paint, and several changes in a row may share one; the canvas
// then reads the latest plot_.
void SuperpositionWindow::replot() {
    plot_ = buildPlot(state_);
    if (QWidget* canvas = control(QStringLiteral("Canvas1"))) canvas->update();
}

void SuperpositionWindow::switchPage() {
    // The button's text doubles as the record of which page is showing: it names the page a click
    // leads to. Any text other than kMoreInfo leads back to the graph, so the text may only be set
    // from these two constants.
    const bool toInfo = pageButton_->text() == QLatin1String(kMoreInfo);
    pages_->setCurrentIndex(toInfo ? 1 : 0);
    pageButton_->setText(QString::fromLatin1(toInfo ? kShowGraph : kMoreInfo));
}

}  // namespace orrimax::waves
