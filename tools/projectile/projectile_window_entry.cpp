// The projectile window's entry handling: each control, menu command and
// key in the gravity field runs its action on the model, after which the
// window renders the model's state and shows the model's messages.
#include "tools/projectile/projectile_window.h"

#include "platform/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "platform/choice_box.h"
#include "platform/field_entry.h"
#include "platform/services.h"
#include "platform/graph_canvas.h"
#include "platform/panel_widgets.h"
#include "tools/projectile/projectile_about.h"
#include "tools/projectile/window_bindings.h"

namespace orrimax::projectile {

namespace {

// The separator lines the window draws under its controls.
struct Separator {
    QColor colour;
    QLine line;  // y2 of -1: to the window's bottom
};
const Separator kSeparators[] = {
    {QColor(100, 100, 100), QLine(214, 0, 214, -1)},
    {QColor(100, 100, 100), QLine(713, 0, 713, -1)},
    {QColor(153, 153, 153), QLine(214, 30, 712, 30)},
};

// The sliders and the launch field each one writes.
struct SliderBinding {
    const char* name;
    int slider;
};
constexpr SliderBinding kSliderBindings[] = {{"Slider1", 1}, {"Slider2", 2}, {"Slider3", 3}};

}  // namespace

template <class Action>
void ProjectileWindow::act(Action&& action) {
    action();
    sync();
    for (const std::string& m : model_.takeMessages()) Services::get().message(this, qs(m));
}

// Buttons and the model action each one runs.
struct ButtonBinding {
    const char* name;
    void (SimulatorModel::*action)();
};
constexpr ButtonBinding kButtons[] = {
    {"PushButton12", &SimulatorModel::generateIdealTable}, {"PushButton17", &SimulatorModel::clearIdealTable},
    {"PushButton3", &SimulatorModel::generateDragTable},   {"PushButton18", &SimulatorModel::clearDragTable},
    {"rightbutton", &SimulatorModel::nextHelpSlide},       {"leftbutton", &SimulatorModel::previousHelpSlide},
    {"PushButton1", &SimulatorModel::clickTrackButton},    {"PushButton9", &SimulatorModel::recallHistory},
};

void ProjectileWindow::connectControls() {
    for (const LaunchFieldInfo& f : kLaunchFields) {
        auto* e = controls_.get<QLineEdit>(qs(f.name));
        // Every change of the text counts; the window's own writes are blocked.
        connect(e, &QLineEdit::textChanged, this, [this, e, field = f.field](const QString& t) {
            act([&] { model_.editLaunchField(field, t.toStdString()); });
            // A value dropped into a field without the keyboard has no key to
            // follow and no Return or leaving to come: it is entered at once,
            // once the drop is over.
            if (!e->hasFocus())
                QMetaObject::invokeMethod(this, [this] {
                    const FieldRewrite rewrite(this);
                    act([&] { model_.enterLaunchField(); });
                }, Qt::QueuedConnection);
        });
        // What typing leaves for the user to hear of comes when the value is
        // entered, so no message box takes a key meant for the field.
        connect(e, &QLineEdit::editingFinished, this, [this] {
            const FieldRewrite rewrite(this);  // a landing height out of reach set back to 0 is selected
            act([&] { model_.enterLaunchField(); });
        });
    }
    controls_.at(QStringLiteral("gravity"))->installEventFilter(this);
    for (const SliderBinding& b : kSliderBindings) {
        auto* s = controls_.get<QSlider>(QString::fromLatin1(b.name));
        connect(s, &QSlider::valueChanged, this, [this, slider = b.slider](int v) {
            // Turned by the wheel, the slider leaves the keyboard in the field
            // it writes: the value written there is selected.
            const FieldRewrite rewrite(this);
            act([&] { model_.moveSlider(slider, v); });
        });
    }
    for (const TableFieldBinding& b : kTableFields) {
        auto* e = controls_.get<QLineEdit>(QString::fromLatin1(b.name));
        connect(e, &QLineEdit::textChanged, this, [this, field = b.field](const QString& t) {
            act([&] { model_.editTableField(field, t.toStdString()); });
        });
    }
    for (const ButtonBinding& b : kButtons) {
        auto* button = controls_.get<QPushButton>(QString::fromLatin1(b.name));
        // A button that takes no focus (the history step) leaves the keyboard
        // in the field being typed in: a value it writes there is selected.
        connect(button, &QPushButton::clicked, this, [this, a = b.action] {
            const FieldRewrite rewrite(this);
            act([&] { (model_.*a)(); });
        });
    }
    onChosen(controls_.get<QComboBox>(QStringLiteral("PopupMenu1")), this,
             [this](int row) { act([&] { model_.choosePlanet(row); }); });
    onChosen(controls_.get<QComboBox>(QStringLiteral("PopupMenuHelp")), this,
             [this](int row) { act([&] { model_.selectHelpSlide(row); }); });
    // A tick set by the keyboard or assistive technology ("Toggle") counts as a click.
    connect(controls_.get<QCheckBox>(QStringLiteral("Dragcheckbox")), &QCheckBox::toggled, this,
            [this](bool on) { act([&] { model_.setDrag(on); }); });
    connect(controls_.get<QCheckBox>(QStringLiteral("dragless")), &QCheckBox::toggled, this,
            [this](bool on) { act([&] { model_.setIdeal(on); }); });
    auto* triangle = controls_.get<QToolButton>(QStringLiteral("DisclosureTriangle1"));
    connect(triangle, &QToolButton::toggled, this, [this, triangle](bool open) {
        triangle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        if (open != model_.dragOptionsShown()) act([&] { model_.clickDisclosure(); });
    });
    // A page chosen by a click stays out of the keyboard's way: a landing
    // height it sets back to 0 in the field being typed in is selected.
    connect(controls_.get<SegmentedControl>(QStringLiteral("SegmentedControl1")), &SegmentedControl::chosen,
            this, [this](int i) {
                const FieldRewrite rewrite(this);
                act([&] { model_.chooseSegment(i); });
            });
    auto* graph = controls_.get<GraphCanvas>(QStringLiteral("Canvas1"));
    connect(graph, &GraphCanvas::pointerEntered, this, [this] { act([&] { model_.pointerEntered(); }); });
    connect(graph, &GraphCanvas::pointerMovedOn, this,
            [this](int x, int y) { act([&] { model_.pointerMoved(x, y); }); });
    connect(graph, &GraphCanvas::pointerLeft, this, [this] { act([&] { model_.pointerLeft(); }); });
}

// The window's menu commands. About, Help and Close Window pass the command
// on to the application afterwards; the View items appear in no menu bar.
void ProjectileWindow::bindMenus() {
    bindMenu(QStringLiteral("FileAbout"), [](int) {
        ProjectileAbout::showBox();
        return false;
    });
    bindMenu(QStringLiteral("HelpHelp"), [](int) { return false; });
    bindMenu(QStringLiteral("FileCloseWindow"), [this](int) {
        close();
        return false;
    });
    struct ViewItem {
        const char* item;
        int segment;
        int slideStep;  // +1 next slide, -1 previous, 0 none
    };
    constexpr ViewItem kViewItems[] = {{"ViewGraph", 0, 0},          {"ViewIdealTable", 1, 0},
                                       {"ViewDragTable", 2, 0},      {"ViewHelp", 3, 0},
                                       {"ViewNextHelpSlide", 3, 1}, {"ViewPreviousHelpSlide", 3, -1}};
    for (const ViewItem& v : kViewItems)
        bindMenu(QString::fromLatin1(v.item), [this, v](int) {
            act([&] {
                model_.chooseSegment(v.segment);
                if (v.slideStep > 0) model_.nextHelpSlide();
                if (v.slideStep < 0) model_.previousHelpSlide();
            });
            return true;
        });
}

bool ProjectileWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content() && event->type() == QEvent::Paint) {
        QPainter p(content());
        for (const Separator& s : kSeparators) {
            p.setPen(s.colour);
            p.drawLine(s.line.x1(), s.line.y1(), s.line.x2(), s.line.y2() < 0 ? content()->height() : s.line.y2());
        }
        return false;
    }
    if (watched == control(QStringLiteral("gravity"))) {
        // Every key first turns the planet menu to "Custom"; every click recalculates.
        if (event->type() == QEvent::KeyPress) act([&] { model_.keyInGravity(); });
        if (event->type() == QEvent::MouseButtonPress) act([&] { model_.pressGravity(); });
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace orrimax::projectile
