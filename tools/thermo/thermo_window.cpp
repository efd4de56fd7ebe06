#include "tools/thermo/thermo_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <initializer_list>

#include "core/thermo/materials.h"
#include "platform/choice_box.h"
#include "platform/colour.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/shape_widget.h"
#include "platform/text.h"
#include "platform/panel_widgets.h"
#include "platform/window_registry.h"
#include "tools/thermo/contact_dialog.h"
#include "tools/thermo/run_table.h"

namespace orrimax::thermo {

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 706;
constexpr double kDefaultPoints = 13;
constexpr double kReadoutPoints = 11;  // the run's time and temperature read-outs
const QColor kNavyText(0, 0, 128);
const QColor kOnColourText(255, 254, 254);
const QColor kWarningText(255, 0, 0);

// The diagram's boxes: the system (green) rests on the bath (blue).
struct BoxLook {
    QColor fill, border;
};
const BoxLook kSystemBox{QColor(21, 162, 2), QColor(16, 127, 1)};
const BoxLook kBathBox{QColor(13, 114, 236), QColor(7, 63, 128)};

constexpr const char* kModeRows[] = {"Infinite Heat Bath", "Finite Systems"};
constexpr const char* kGraphRows[] = {"Temperature (K) vs Time (s)", "Entropy (J/K) vs Time (s)"};

ShapeWidget* box(const BoxLook& look, QWidget* parent) {
    auto* b = new ShapeWidget(ShapeWidget::Kind::RoundRect, parent);
    b->setFill(look.fill);
    b->setBorder(look.border, 4);
    b->setCornerRadius(8);
    return b;
}

void setLabelText(QWidget* w, const std::string& text) {
    auto* l = qobject_cast<QLabel*>(w);
    const QString t = qs(text);
    if (l && l->text() != t) l->setText(t);
}

// A run's read-outs, set smaller where one would not fit its label: cut at
// the label's edge, "Ta = 1.234568e+07 K" read as 1.234568 K. A read-out
// wider than its label even at the smallest size shows its compact form
// ("Tb = 5.748169e+24 K" cut at its unit becomes "Tb = 5.74817e+24 K"). The
// two temperatures stand one above the other and keep one size.
void setReadouts(std::initializer_list<layout::ReadoutLine> lines) {
    bool changed = false;
    for (const layout::ReadoutLine& l : lines)
        changed = changed || (l.label->text() != l.fixed && l.label->text() != l.compact);
    if (changed) layout::setReadoutColumn({lines.begin(), lines.size()}, kReadoutPoints);
}

void setRow(QWidget* w, int row) {
    auto* c = qobject_cast<QComboBox*>(w);
    if (c && c->currentIndex() != row) {
        const QSignalBlocker block(c);
        c->setCurrentIndex(row);
    }
}

}  // namespace

ThermoWindow::ThermoWindow(QWidget* parent) : ToolWindow(QStringLiteral("Thermowindow"), parent) {
    setWindowTitle(QStringLiteral("Thermodynamics"));
    setContentSize(kWidth, kHeight);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    build();
    setKeyboardOrder();
    connectControls();
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &ThermoWindow::tick);
    sync();
}

void ThermoWindow::build() {
    TabPanel* tabs = nullptr;
    for (const ControlRow& row : controlRows()) {
        QWidget* parent = content();
        QPoint origin;
        if (row.home != Home::Window) {
            parent = tabs->page(row.home == Home::GraphsTab ? 0 : 1);
            origin = QPoint(kTabPanelX, kTabPanelY);
        }
        QWidget* w = create(row, parent);
        const QString name = QString::fromUtf8(row.name);
        w->setObjectName(name);
        w->setGeometry(QRect(QPoint(row.x, row.y) - origin, QSize(row.w, row.h)));
        if (row.style & kHidden) w->setVisible(false);
        if (row.style & kDisabled) w->setEnabled(false);
        controls_.add(name, w);
        if (auto* t = qobject_cast<TabPanel*>(w)) {
            t->arrange(row.w, row.h);
            t->tabBar()->setObjectName(name + QStringLiteral("Tabs"));
            tabs = t;
        }
    }
    table_->shareWidth();
    // Every field is named after its caption, for screen readers.
    for (BodyId body : {BodyId::A, BodyId::B}) {
        const BodyControls& c = bodyControls(body);
        const QString group = body == BodyId::A ? QStringLiteral("System (A) ") : QStringLiteral("Heat Bath (B) ");
        layout::setAccessibleLabel(control(qs(c.medium)), group + QStringLiteral("Medium"));
        for (std::size_t i = 0; i < kFieldCount; ++i)
            layout::setAccessibleLabel(control(qs(c.fields[i])), group + QString::fromUtf8(fieldCaption(Field(i))));
    }
    layout::pair(controls_.get<QLabel>(QStringLiteral("StaticText82")), control(QStringLiteral("EditField3")));
    layout::pair(controls_.get<QLabel>(QStringLiteral("StaticText80")), control(QStringLiteral("EditField2")));
    layout::pair(controls_.get<QLabel>(QStringLiteral("StaticText32")), control(QStringLiteral("Slider1")));
    layout::setAccessibleLabel(control(QStringLiteral("PopupMenu5")), QStringLiteral("Mode"));
    layout::setAccessibleLabel(control(QStringLiteral("PopupMenu6")), QStringLiteral("Graph"));

    for (BodyId body : {BodyId::A, BodyId::B}) {
        auto* medium = controls_.get<QComboBox>(qs(bodyControls(body).medium));
        for (const Material& m : kMaterials) medium->addItem(qs(m.name));
        medium->addItem(qs(kCustomName));
    }
    for (const char* r : kModeRows) controls_.get<QComboBox>(QStringLiteral("PopupMenu5"))->addItem(QString::fromUtf8(r));
    for (const char* r : kGraphRows) controls_.get<QComboBox>(QStringLiteral("PopupMenu6"))->addItem(QString::fromUtf8(r));
}

// As laid out: down the left panel (the mode chooser, system A's group, then
// B's, the contact area at its foot), then the results at the right (their
// tabs, the graph chooser, the span field and the time-increment slider, the
// run table), Stop and Start. The window opens in system A's temperature.
void ThermoWindow::setKeyboardOrder() {
    QList<QWidget*> chain{control(QStringLiteral("PopupMenu5"))};
    for (BodyId body : {BodyId::A, BodyId::B}) {
        const BodyControls& c = bodyControls(body);
        chain << control(qs(c.medium)) << control(qs(c.debyeSwitch));
        for (const char* field : c.fields) chain << control(qs(field));
    }
    for (const char* name : {"EditField3", "TabPanel1Tabs", "PopupMenu6", "EditField2", "Slider1", "ListBox1",
                             "PushButton2", "PushButton1"})
        chain << findChild<QWidget*>(QString::fromLatin1(name));
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
    control(qs(bodyControls(BodyId::A).fields[std::size_t(Field::Temperature)]))->setFocus();
}

QWidget* ThermoWindow::create(const ControlRow& row, QWidget* parent) {
    const double points = row.points > 0 ? row.points : kDefaultPoints;
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
        case Kind::Label: {
            Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
            if (row.style & kRight) align = Qt::AlignRight | Qt::AlignVCenter;
            if (row.style & kCentre) align = Qt::AlignHCenter | Qt::AlignVCenter;
            if (row.style & kWrap) align = Qt::AlignLeft | Qt::AlignTop;
            QLabel* l = layout::label(parent, QString(), text, QRect(), points, row.style & kBold, align);
            l->setWordWrap(row.style & kWrap);
            layout::setTextColour(l, (row.style & kNavy)       ? kNavyText
                                     : (row.style & kOnColour) ? kOnColourText
                                     : (row.style & kWarning)  ? kWarningText
                                                               : QColor(Qt::black));
            return l;
        }
        case Kind::TextField: {
            auto* e = new QLineEdit(text, parent);
            layout::setFont(e, points);
            e->setTextMargins(0, 0, 0, 0);
            // A long typed value is set smaller, and read from its sign once
            // the field is left; the window's own writes are fitted by setLineText.
            layout::fitTypedField(e, layout::font(points));
            return e;
        }
        case Kind::Slider: {
            auto* s = new QSlider(Qt::Horizontal, parent);
            s->setRange(kSliderMinimum, kSliderMaximum);
            s->setSingleStep(1);
            s->setPageStep(1);
            s->setTracking(true);
            s->setValue(kSliderStart);
            return s;
        }
        case Kind::PushButton:
        case Kind::BevelButton: {
            auto* b = new QPushButton(text, parent);
            layout::setFont(b, points);
            b->setAutoDefault(false);
            b->setDefault(row.style & kDefault);
            if (row.kind == Kind::BevelButton) b->setFocusPolicy(Qt::NoFocus);
            return b;
        }
        case Kind::CheckBox: {
            auto* c = new QCheckBox(text, parent);
            layout::setFont(c, points);
            return c;
        }
        case Kind::PopupMenu: {
            auto* c = new QComboBox(parent);
            layout::setFont(c, points);
            return c;
        }
        case Kind::GroupBox: {
            auto* g = new QGroupBox(text, parent);
            layout::setFont(g, points);
            return g;
        }
        case Kind::List: {
            table_ = new RunTableView(model_, parent);
            layout::setFont(table_, points);
            return table_;
        }
        case Kind::RunCanvas:
            canvas_ = new RunCanvas(pictures_, parent);
            return canvas_;
        case Kind::SystemBox:
            return box(kSystemBox, parent);
        case Kind::BathBox:
            return box(kBathBox, parent);
        case Kind::TabPanel: {
            auto* t = new TabPanel(text.split(QLatin1Char('\r')), parent);
            layout::setFont(t->tabBar(), points);
            return t;
        }
    }
    return new QWidget(parent);
}

template <class Action>
void ThermoWindow::act(Action&& action) {
    action();
    sync();
    speak();
}

// A button and the settings action it runs.
struct SettingsButton {
    const char* name;
    void (RunSettings::*action)();
};
constexpr SettingsButton kSettingsButtons[] = {
    {"BevelButton1", &RunSettings::modeNext},
    {"BevelButton2", &RunSettings::modePrevious},
    {"BevelButton3", &RunSettings::graphNext},
    {"BevelButton4", &RunSettings::graphPrevious},
};

// A text field of the settings and what its edits set.
struct SettingsField {
    const char* name;
    void (RunSettings::*edit)(std::string);
};
constexpr SettingsField kSettingsFields[] = {
    {"EditField2", &RunSettings::editSpan},
    {"EditField3", &RunSettings::editContact},
};

void ThermoWindow::connectControls() {
    connectBody(BodyId::A);
    connectBody(BodyId::B);
    for (const SettingsButton& b : kSettingsButtons)
        connect(controls_.get<QPushButton>(QString::fromLatin1(b.name)), &QPushButton::clicked, this,
                [this, a = b.action] { act([&] { (model_.settings().*a)(); }); });
    // Each keystroke (or paste, or drop) takes effect with the text it makes.
    for (const SettingsField& f : kSettingsFields)
        connect(controls_.get<QLineEdit>(QString::fromLatin1(f.name)), &QLineEdit::textChanged, this,
                [this, e = f.edit](const QString& t) { act([&] { (model_.settings().*e)(t.toStdString()); }); });
    onChosen(controls_.get<QComboBox>(QStringLiteral("PopupMenu5")), this,
             [this](int row) { act([&] { model_.settings().chooseMode(row); }); });
    onChosen(controls_.get<QComboBox>(QStringLiteral("PopupMenu6")), this,
             [this](int row) { act([&] { model_.settings().chooseGraph(row); }); });
    connect(controls_.get<QSlider>(QStringLiteral("Slider1")), &QSlider::valueChanged, this,
            [this](int v) { act([&] { model_.settings().moveSlider(v); }); });
    connect(controls_.get<QPushButton>(QStringLiteral("PushButton1")), &QPushButton::clicked, this,
            &ThermoWindow::start);
    // Start is the window's default button: Return presses it.
    for (QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &ThermoWindow::start);
    connect(controls_.get<QPushButton>(QStringLiteral("PushButton2")), &QPushButton::clicked, this, [this] {
        act([&] { model_.stop(); });
    });
    connect(controls_.get<QPushButton>(QStringLiteral("PushButton3")), &QPushButton::clicked, this,
            &ThermoWindow::openContactDialog);
}

void ThermoWindow::connectBody(BodyId id) {
    const BodyControls& c = bodyControls(id);
    onChosen(controls_.get<QComboBox>(qs(c.medium)), this,
             [this, id](int row) { act([&] { model_.body(id).chooseMedium(row); }); });
    connect(controls_.get<QCheckBox>(qs(c.debyeSwitch)), &QCheckBox::toggled, this,
            [this, id](bool on) { act([&] { model_.body(id).setDebyeTicked(on); }); });
    for (std::size_t i = 0; i < kFieldCount; ++i)
        connect(controls_.get<QLineEdit>(qs(c.fields[i])), &QLineEdit::textChanged, this,
                [this, id, field = Field(i)](const QString& t) {
                    act([&] { model_.body(id).edit(field, t.toStdString()); });
                });
}

void ThermoWindow::start() {
    act([&] {
        if (!model_.start()) return;
        pictures_.begin(model_.frame(), devicePixelRatioF());
        timer_.start();
    });
}

void ThermoWindow::tick() {
    model_.advance(kStepsPerBatch);
    pictures_.draw(model_.takePoints());
    canvas_->update();
    sync();
    speak();
}

void ThermoWindow::openContactDialog() {
    if (!dialog_) {
        dialog_ = new ContactDialog(
            [this](const QString& t) { act([&] { model_.settings().editContact(t.toStdString()); }); }, this);
    }
    bringToFront(dialog_);
}

void ThermoWindow::sync() {
    syncBody(BodyId::A);
    syncBody(BodyId::B);
    const RunSettings& s = model_.settings();
    setRow(control(QStringLiteral("PopupMenu5")), s.modeRow());
    control(QStringLiteral("BevelButton1"))->setEnabled(s.modeNextEnabled());
    control(QStringLiteral("BevelButton2"))->setEnabled(s.modePreviousEnabled());
    setLabelText(control(QStringLiteral("bath1")), std::string(s.titleA()));
    setLabelText(control(QStringLiteral("bath2")), std::string(s.titleB()));
    layout::setLineText(control(QStringLiteral("EditField3")), qs(s.contactText()));
    layout::setLineText(control(QStringLiteral("EditField2")), qs(s.spanText()));
    setLabelText(control(QStringLiteral("StaticText33")), s.incrementLabel());
    if (auto* slider = controls_.get<QSlider>(QStringLiteral("Slider1")); slider->value() != s.sliderValue()) {
        const QSignalBlocker block(slider);
        slider->setValue(s.sliderValue());
    }
    setRow(control(QStringLiteral("PopupMenu6")), s.graphRow());
    canvas_->show(s.graphRow() == 1 ? Picture::Entropy : Picture::Temperature);
    syncRun();
}

void ThermoWindow::syncBody(BodyId id) {
    const BodySetup& b = model_.body(id);
    const BodyControls& c = bodyControls(id);
    for (std::size_t i = 0; i < kFieldCount; ++i)
        layout::setLineText(control(qs(c.fields[i])), qs(b.text(Field(i))));
    setRow(control(qs(c.medium)), b.medium());
    auto* debye = controls_.get<QCheckBox>(qs(c.debyeSwitch));
    debye->setEnabled(b.debyeEnabled());
    if (debye->isChecked() != b.debyeTicked()) {
        const QSignalBlocker block(debye);
        debye->setChecked(b.debyeTicked());
    }
}

void ThermoWindow::syncRun() {
    const auto label = [this](const char* name) { return controls_.get<QLabel>(QString::fromLatin1(name)); };
    setReadouts({{label("StaticText28"), qs(model_.timeText()), qs(model_.timeText())}});
    setReadouts({{label("StaticText27"), qs(model_.tempBText()), qs(model_.tempBCompactText())},
                 {label("StaticText26"), qs(model_.tempAText()), qs(model_.tempACompactText())}});
    setLabelText(control(QStringLiteral("runNote")), model_.runNote());
    table_->rows()->follow();
    // A held run waits for the edit that makes its inputs usable: every edit
    // comes back here, so the timer need not spin meanwhile.
    const bool goesOn = model_.running() && !model_.holdReason();
    if (goesOn && !timer_.isActive()) timer_.start();
    if (!goesOn && timer_.isActive()) timer_.stop();
}

// Messages wait until the handler has returned, so no message box runs its
// event loop inside a handler.
void ThermoWindow::speak() {
    for (const std::string& m : model_.takeMessages()) {
        QTimer::singleShot(0, this, [this, text = qs(m)] { Services::get().message(this, text); });
    }
}

}  // namespace orrimax::thermo
