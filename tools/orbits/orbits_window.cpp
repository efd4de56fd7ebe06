#include "tools/orbits/orbits_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/field_entry.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/text.h"
#include "tools/orbits/orbits_form.h"
#include "platform/graph_canvas.h"

namespace orrimax::orbits {

namespace {

// The result labels and the line of the model each shows.
struct LineBinding {
    const char* name;
    std::string OrbitLines::*line;
};
constexpr LineBinding kLines[] = {
    {"op", &OrbitLines::period},         {"cir", &OrbitLines::circumference}, {"sc", &OrbitLines::scale},
    {"av", &OrbitLines::speed},          {"Perihelion", &OrbitLines::perihelion},
    {"aphelion", &OrbitLines::aphelion}, {"focusdistance", &OrbitLines::focusDistance},
};

// Keyboard order, as laid out: the inputs top to bottom, the orbit's two
// sliders, then the converters and More Info.
constexpr const char* kTabOrder[] = {"PopupMenu1", "aaxis", "baxis", "ecc", "PushButton1", "Slider2",
                                     "Slider1", "au1", "m1", "m2", "au2", "PushButton2"};

// Screen-reader names of the inputs, from their visible captions.
struct Spoken {
    const char* name;
    const char* label;
};
constexpr Spoken kSpoken[] = {
    {"aaxis", "A, semi-major axis (AU)"}, {"baxis", "B, semi-minor axis (AU)"}, {"ecc", "Eccentricity"},
    {"PopupMenu1", "Planet"}, {"au1", "AU to convert"}, {"m1", "Metres"}, {"m2", "Metres to convert"},
    {"au2", "AU"}, {"Slider1", "Orbit width"}, {"Slider2", "Orbit height"},
};

constexpr const char* kMultiLineLabels[] = {"StaticText12", "StaticText39"};

constexpr double kFieldPoints = 12;      // the fields' size in the form

// Writes a field's text. A long value is set smaller, and shown from its sign
// and first digit where even that cannot hold it: with the caret at its end,
// an A of 1.5e30 AU written by a slider showed only its last digits.
void setText(QLineEdit* e, const std::string& text) {
    const QString t = qs(text);
    if (e->text() != t) {
        const QSignalBlocker block(e);
        e->setText(t);
    }
    layout::fitFieldText(e, layout::font(kFieldPoints), layout::kLeastFieldPixels);
}

// A label that reports a click, for the page links.
class LinkFilter : public QObject {
public:
    LinkFilter(QObject* parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            onClick_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

OrbitsWindow::OrbitsWindow(QWidget* parent) : ToolWindow(QStringLiteral("orbits"), parent) {
    setWindowTitle(QStringLiteral("Orbits"));
    setContentSize(kOrbitsWidth, kOrbitsHeight);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    setCloseWindowHides(true);
    form_.build(content(), orbitsForm(), [this](const FormRow&) -> QWidget* {
        canvas_ = new GraphCanvas([this] { return model_.picture(); }, nullptr,
                                  CanvasLook::rounded(true));
        return canvas_;
    });
    for (const Spoken& s : kSpoken)
        layout::setAccessibleLabel(form_.control(QString::fromLatin1(s.name)), QString::fromUtf8(s.label));
    // The information pages' broken lines are read as one run of text.
    for (const char* name : kMultiLineLabels) {
        auto* label = form_.get<QLabel>(name);
        label->setAccessibleName(label->text().simplified());
    }
    form_.controls().setTabChain(kTabOrder);
    form_.get<QLineEdit>("aaxis")->setFocus();  // the window opens ready for a typed A

    auto* planets = form_.get<QComboBox>("PopupMenu1");
    for (const PlanetRow& row : kPlanetRows) planets->addItem(QString::fromUtf8(row.caption));
    model_.open();
    show();
    connectControls();
}

void OrbitsWindow::connectControls() {
    connect(form_.get<QComboBox>("PopupMenu1"), &QComboBox::currentIndexChanged, this, &OrbitsWindow::planetChosen);
    connect(form_.get<QPushButton>("PushButton1"), &QPushButton::clicked, this, &OrbitsWindow::calculatePressed);
    connect(form_.get<QPushButton>("PushButton2"), &QPushButton::clicked, this, [this] {
        model_.togglePage();
        showPage();
    });
    for (const char* name : {"Slider1", "Slider2"})
        connect(form_.get<QSlider>(name), &QSlider::valueChanged, this, &OrbitsWindow::sliderMoved);
    connect(canvas_, &GraphCanvas::pointerMovedOn, this, [this](int x, int) { pointerMoved(x); });

    // A long typed value is set smaller, and read from its sign once the field is left.
    for (const char* name : {"aaxis", "baxis", "ecc", "au1", "m1", "m2", "au2"})
        layout::fitTypedField(form_.get<QLineEdit>(name), layout::font(kFieldPoints));
    fieldTyped(form_.get<QLineEdit>("aaxis"), &OrbitsModel::setA);
    fieldTyped(form_.get<QLineEdit>("baxis"), &OrbitsModel::setB);
    fieldTyped(form_.get<QLineEdit>("ecc"), &OrbitsModel::setE);
    connect(form_.get<QLineEdit>("au1"), &QLineEdit::textChanged, this, [this](const QString& t) {
        model_.setAuToConvert(t.toStdString());
        setText(form_.get<QLineEdit>("m1"), model_.metresResult());
    });
    connect(form_.get<QLineEdit>("m2"), &QLineEdit::textChanged, this, [this](const QString& t) {
        model_.setMetresToConvert(t.toStdString());
        setText(form_.get<QLineEdit>("au2"), model_.auResult());
    });

    form_.get<QLabel>("StaticText40")->installEventFilter(new LinkFilter(this, [this] {
        model_.showPage(OrbitPage::MoreEquations);
        showPage();
    }));
    form_.get<QLabel>("StaticText41")->installEventFilter(new LinkFilter(this, [this] {
        model_.showPage(OrbitPage::Kepler);
        showPage();
    }));
}

void OrbitsWindow::fieldTyped(QLineEdit* field, void (OrbitsModel::*set)(std::string_view)) {
    connect(field, &QLineEdit::textChanged, this, [this, set](const QString& t) { (model_.*set)(t.toStdString()); });
}

void OrbitsWindow::planetChosen(int row) {
    model_.choosePlanet(row);
    show();
}

void OrbitsWindow::calculatePressed() {
    // Return in a field presses Calculate and leaves the keyboard there: the
    // eccentricity of the two axes written over a typed one is selected.
    const FieldRewrite rewrite(this);
    const auto message = model_.calculate();
    if (message) Services::get().message(this, qs(*message));
    show();
}

void OrbitsWindow::sliderMoved() {
    // Turned by the wheel, a slider leaves the keyboard in the field being
    // typed in, and the new orbit's A, B and e are written over it: the text
    // written there is selected, so the next number typed replaces it.
    const FieldRewrite rewrite(this);
    model_.moveSliders(form_.get<QSlider>("Slider1")->value(), form_.get<QSlider>("Slider2")->value());
    show();
}

void OrbitsWindow::pointerMoved(int x) {
    model_.pointAt(x);
    showReadout();
}

void OrbitsWindow::showReadout() {
    // A read-out too long for its label shows in exponent form, whole.
    layout::setReadoutText(form_.get<QLabel>("xinau"), qs(model_.xReadout()), qs(model_.xReadoutCompact()), 11);
    layout::setReadoutText(form_.get<QLabel>("yinau"), qs(model_.yReadout()), qs(model_.yReadoutCompact()), 11);
}

void OrbitsWindow::show() {
    const OrbitFields& f = model_.fields();
    setText(form_.get<QLineEdit>("aaxis"), f.a);
    setText(form_.get<QLineEdit>("baxis"), f.b);
    setText(form_.get<QLineEdit>("ecc"), f.e);
    if (auto* planets = form_.get<QComboBox>("PopupMenu1"); planets->currentIndex() != model_.planetRow()) {
        const QSignalBlocker block(planets);
        planets->setCurrentIndex(model_.planetRow());
    }
    for (const char* name : {"Slider1", "Slider2"}) {
        auto* s = form_.get<QSlider>(name);
        const int value = name[6] == '1' ? model_.widthSlider() : model_.heightSlider();
        if (s->value() == value) continue;
        const QSignalBlocker block(s);
        s->setValue(value);
    }
    const OrbitLines& lines = model_.lines();
    const OrbitLines& compact = model_.compactLines();
    for (const LineBinding& b : kLines)
        layout::setReadoutText(form_.get<QLabel>(b.name), qs(lines.*b.line), qs(compact.*b.line), 13);
    showReadout();
    showPage();
    canvas_->update();  // repainted at once, also while a slider is dragged
}

void OrbitsWindow::showPage() {
    form_.showPage(kOrbitPanel, int(model_.page()));
    form_.get<QPushButton>("PushButton2")->setText(qs(model_.pageButtonCaption()));
}

}  // namespace orrimax::orbits
