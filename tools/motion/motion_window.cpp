// The motion window's frame: the page tabs and pages, the initial
// conditions panel on the left with its fields, step buttons, time slider
// and boxes, and the window's open step.
#include "tools/motion/motion_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>

#include "platform/field_entry.h"
#include "platform/layout.h"
#include "platform/text.h"

namespace orrimax::motion {
namespace {

constexpr int kWidth = 1251;
constexpr int kHeight = 453;
const QRect kTabPanel(226, 12, 1005, 421);
constexpr int kTabBarHeight = 24;
constexpr double kFieldPoints = 13;      // the input fields' size in the layout
const QRect kGroupBox(25, 14, 177, 421);

// The input rows' captions, fields and step buttons, in window coordinates.
struct InputPlace {
    Input input;
    const char* captionName;
    int captionTop, captionHeight;
    int rowTop;
};
const InputPlace kInputPlaces[] = {
    {Input::Position, "StaticText4", 42, 22, 64},
    {Input::Velocity, "StaticText5", 99, 23, 122},
    {Input::Acceleration, "StaticText6", 156, 21, 180},
    {Input::Duration, "StaticText7", 215, 22, 238},
};

}  // namespace

MotionWindow::MotionWindow(QWidget* parent) : ToolWindow(QStringLiteral("motionanalysis"), parent) {
    setWindowTitle(QStringLiteral("Motion Analysis"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    setContentSize(kWidth, kHeight);
    setCloseWindowHides(true);

    tabs_ = new QTabBar(content());
    place(tabs_, QStringLiteral("TabPanel1"), content(),
          QRect(kTabPanel.left(), kTabPanel.top(), kTabPanel.width(), kTabBarHeight));
    tabs_->setExpanding(true);
    for (const char* t : {"Graphs", "Data Table", "More Info"}) tabs_->addTab(QString::fromLatin1(t));
    pages_ = new QStackedWidget(content());
    pages_->setGeometry(kTabPanel.adjusted(0, kTabBarHeight - 1, 0, 0));
    pages_->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < 3; ++i) pages_->addWidget(new QWidget(pages_));
    buildGraphsPage(pages_->widget(0));
    buildTablePage(pages_->widget(1));
    buildInfoPage(pages_->widget(2));
    buildInputs();
    connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
        pages_->setCurrentIndex(i);
        redraw();
    });

    // The window's open step: the values from the fields' texts, zoom 1.
    motion_ = initialMotion();
    settings_ = GraphSettings{};
    redraw();
}

QWidget* MotionWindow::place(QWidget* w, const QString& name, QWidget* parent, const QRect& inWindow) {
    w->setObjectName(name);
    // Pages and the group box lie at known places: controls keep window coordinates.
    QPoint origin;
    for (QWidget* p = parent; p && p != content(); p = p->parentWidget()) origin += p->geometry().topLeft();
    w->setGeometry(inWindow.translated(-origin));
    controls_.add(name, w);
    return w;
}

void MotionWindow::buildInputs() {
    auto* group = new QGroupBox(QStringLiteral("Initial Conditions"), content());
    place(group, QStringLiteral("GroupBox1"), content(), kGroupBox);
    QWidget* previous = nullptr;
    for (const InputPlace& p : kInputPlaces) {
        const InputRow& row = inputRows()[static_cast<std::size_t>(p.input)];
        auto* caption = layout::label(group, QString(), qs(row.caption), QRect(), 11, false, Qt::AlignCenter);
        place(caption, QString::fromLatin1(p.captionName), group, QRect(25, p.captionTop, 177, p.captionHeight));
        auto* field = new QLineEdit(QString::fromLatin1(row.initial), group);
        place(field, QString::fromLatin1(row.field), group, QRect(73, p.rowTop, 80, 22));
        layout::setFont(field, kFieldPoints);
        layout::pair(caption, field);
        // A long typed value is set smaller, and read from its sign once the field is left.
        layout::fitTypedField(field, layout::font(kFieldPoints));
        connect(field, &QLineEdit::textChanged, this, [this, which = p.input](const QString& t) { inputTyped(which, t); });
        struct Step {
            const char* name;
            const char* caption;
            int left;
            double delta;
        };
        for (const Step& s : {Step{row.down, "<", 45, -1}, Step{row.up, ">", 160, 1}}) {
            auto* b = new QPushButton(QString::fromLatin1(s.caption), group);
            place(b, QString::fromLatin1(s.name), group, QRect(s.left, p.rowTop, 22, 22));
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            b->setAccessibleName(qs(row.caption) + (s.delta > 0 ? QStringLiteral(" up one") : QStringLiteral(" down one")));
            connect(b, &QPushButton::clicked, this, [this, which = p.input, d = s.delta] { stepped(which, d); });
        }
        if (previous) setTabOrder(previous, field);
        previous = field;
    }
    auto* slider = new QSlider(Qt::Horizontal, group);
    place(slider, QStringLiteral("Slider4"), group, QRect(45, 274, 135, 19));
    slider->setRange(1, 100);
    slider->setValue(1);
    slider->setPageStep(20);
    slider->setAccessibleName(QStringLiteral("Time (s)"));
    connect(slider, &QSlider::valueChanged, this, [this](int v) {
        // Writing the field sets the duration and redraws through its change handler.
        // Turned by the wheel, the slider leaves the keyboard in the field:
        // the value written there is selected, as a step button's is.
        const FieldRewrite rewrite(this);
        controls_.get<QLineEdit>(QStringLiteral("timefield"))->setText(QString::number(v));
    });
    auto* grid = new QCheckBox(QStringLiteral("Include Gridlines"), group);
    place(grid, QStringLiteral("checkgrid"), group, QRect(46, 368, 139, 20));
    grid->setChecked(true);
    connect(grid, &QCheckBox::toggled, this, [this](bool on) {
        settings_.grid = on;
        redraw();
    });
    auto* tracers = new QCheckBox(QStringLiteral("Include Tracers"), group);
    place(tracers, QStringLiteral("tracercheck"), group, QRect(45, 395, 139, 20));
    tracers->setChecked(true);
    connect(tracers, &QCheckBox::toggled, this, [this](bool on) {
        settings_.tracers = on;
        redraw();
    });
    // Down the panel as laid out: the fields, the time slider under them,
    // the two boxes; the window opens in the first field, and the page tabs
    // and the graphs' zoom sliders follow.
    setTabOrder(previous, slider);
    setTabOrder(slider, grid);
    setTabOrder(grid, tracers);
    setTabOrder(tracers, tabs_);
    controls_.get<QLineEdit>(QString::fromLatin1(inputRows().front().field))->setFocus();
}

}  // namespace orrimax::motion
