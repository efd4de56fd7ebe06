#include "tools/motion/motion_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>

#include "core/motion/tracer_readout.h"
#include "platform/field_entry.h"
#include "platform/layout.h"
#include "platform/shape_widget.h"
#include "platform/striped_delegate.h"
#include "platform/text.h"
#include "platform/graph_canvas.h"
#include "platform/shown_rows.h"
#include "tools/motion/motion_table_model.h"

namespace orrimax::motion {
namespace {

constexpr int kWidth = 1251;
constexpr int kHeight = 453;
const QRect kTabPanel(226, 12, 1005, 421);
constexpr int kTabBarHeight = 24;
constexpr double kFieldPoints = 13;      // the input fields' size in the layout
const QRect kGroupBox(25, 14, 177, 421);

// One graph column of the "Graphs" page, in window coordinates. The three
// columns share their title row and their read-out box's top, so the three
// graphs read as one row.
struct GraphColumn {
    Graph graph;
    const char* titleName;
    const char* title;
    QRect titleBox;
    const char* canvas;
    int left;
    const char* box;
    int boxTop;
    const char* timeLabel;
    QRect timeBox;
    const char* valueLabel;
    const char* valueText;
    QRect valueBox;
    const char* zoomCaption;
    QRect zoomCaptionBox;
    const char* slider;
    QRect sliderBox;
    const char* zoomLabel;
    QRect zoomLabelBox;
};
// clang-format off
const GraphColumn kColumns[] = {
    {Graph::Position, "StaticText1", "Position (m) vs. Time (s)", {255, 63, 300, 17}, "pgraph", 255,
     "RoundRectangle1", 352, "time1", {275, 363, 110, 23}, "positiontext", "\u2206Y = ", {425, 363, 110, 23},
     "StaticText8", {275, 395, 45, 20}, "Slider1", {324, 397, 155, 20}, "zoomtexta", {491, 392, 48, 20}},
    {Graph::Velocity, "StaticText2", "Velocity (m/s) vs. Time (s)", {582, 63, 299, 17}, "vgraph", 582,
     "RoundRectangle2", 352, "time2", {597, 363, 110, 23}, "velocitytext", "V = ", {752, 363, 110, 23},
     "StaticText9", {597, 395, 45, 20}, "Slider2", {654, 398, 155, 20}, "zoomtextb", {821, 390, 48, 20}},
    {Graph::Acceleration, "StaticText3", "Acceleration (m/s\u00b2) vs. Time (s)", {910, 63, 300, 17}, "agraph", 910,
     "RoundRectangle3", 352, "time3", {931, 363, 110, 23}, "accelerationtext", "A =", {1080, 363, 110, 23},
     "StaticText10", {931, 395, 45, 20}, "Slider3", {983, 398, 155, 20}, "zoomtextc", {1150, 395, 48, 20}},
};
// clang-format on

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

const char* kMoreInfo =
    "The position, velocity, and acceleration functions all have an interconnected relationship. The equations "
    "are related with a few derivatives from calculus.\n\n"
    "Position as a function of time is given by:\n\n"
    "x(t) = x\u1d62 + v\u1d62t + \u00bd\u00b7at\u00b2\n\n"
    "If one takes the first derivative (that is the slope of every point of the position graph), one finds the "
    "velocity function:\n\n"
    "d/dt[x\u1d62 + v\u1d62t + \u00bd\u00b7at\u00b2] = v\u1d62 + at\n\n"
    "therefore, v(t) = v\u1d62 + at \n\n"
    "Again, if we take the first derivative of the velocity function (or second derivative of the displacement "
    "equation), we find the acceleration function:\n\n"
    "d/dt[v\u1d62 + at] = a\n\n"
    "therefore,  a(t) = a\n\n"
    "Since the acceleration function is not dependent on time, it will always stay the same for this simple case. "
    "In summary, the velocity function is the first derivative of the position function and acceleration is the "
    "second derivative of the position equation.";

QColor signColour(Sign s, const QColor& previous) {
    if (s == Sign::Positive) return Qt::black;
    if (s == Sign::Negative) return QColor(255, 0, 0);
    return previous;  // exactly 0 keeps the colour it had
}

constexpr double kLeastPoints = 9;

void writeReadout(QLabel* l, const std::string& fixed, const std::string& compact) {
    layout::setReadoutText(l, qs(fixed), qs(compact), 14, kLeastPoints);
}

void setupTable(QTableView* view) {
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    showRowsOnly(*view);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout::setFont(view, 11);
    view->horizontalHeader()->setFont(layout::font(11));
    view->verticalHeader()->setDefaultSectionSize(18);
}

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

void MotionWindow::buildGraphsPage(QWidget* page) {
    for (const GraphColumn& c : kColumns) {
        const auto g = static_cast<std::size_t>(c.graph);
        auto* title = layout::label(page, QString(), qs(c.title), QRect(), 16, false, Qt::AlignCenter);
        place(title, QString::fromLatin1(c.titleName), page, c.titleBox);
        auto* canvas = new GraphCanvas([this, g]() -> const draw::Picture* {
            return pictures_ ? &(*pictures_)[g] : nullptr;
        }, page, CanvasLook{}.over(Qt::white));
        place(canvas, QString::fromLatin1(c.canvas), page, QRect(c.left, 92, 300, 250));
        canvas->setAccessibleName(qs(c.title));
        connect(canvas, &GraphCanvas::pointerMovedOn, this, [this](int x, int) { traced(x); });
        canvases_[g] = canvas;

        auto* box = new ShapeWidget(ShapeWidget::Kind::RoundRect, page);
        place(box, QString::fromLatin1(c.box), page, QRect(c.left, c.boxTop, 300, 70));
        box->setFill(QColor(255, 254, 254));
        box->setBorder(QColor(102, 102, 102));
        box->setCornerRadius(8);
        auto* time = layout::label(page, QString(), QStringLiteral("Time = "), QRect(), 14);
        place(time, QString::fromLatin1(c.timeLabel), page, c.timeBox);
        auto* value = layout::label(page, QString(), qs(c.valueText), QRect(), 14, true, Qt::AlignRight | Qt::AlignVCenter);
        place(value, QString::fromLatin1(c.valueLabel), page, c.valueBox);
        auto* zoom = layout::label(page, QString(), QStringLiteral("Zoom:"), QRect(), 11);
        place(zoom, QString::fromLatin1(c.zoomCaption), page, c.zoomCaptionBox);
        auto* slider = new QSlider(Qt::Horizontal, page);
        place(slider, QString::fromLatin1(c.slider), page, c.sliderBox);
        slider->setRange(1, 100);
        slider->setValue(10);
        slider->setPageStep(20);
        slider->setAccessibleName(QStringLiteral("Zoom of ") + qs(c.title));
        auto* zoomText = layout::label(page, QString(), QStringLiteral("= 100%"), QRect(), 11);
        place(zoomText, QString::fromLatin1(c.zoomLabel), page, c.zoomLabelBox);
        connect(slider, &QSlider::valueChanged, this, [this, graph = c.graph](int v) { zoomed(graph, v); });
    }
}

void MotionWindow::buildTablePage(QWidget* page) {
    auto* list = new QTableView(page);
    place(list, QStringLiteral("motionlist"), page, QRect(248, 64, 961, 262));
    tableModel_ = new MotionTableModel(list);
    list->setModel(tableModel_);
    list->setItemDelegate(new StripedDelegate(list));
    setupTable(list);
    QFont note = list->font();
    note.setItalic(true);
    tableModel_->setNoteFont(note);
    list->setAccessibleName(QStringLiteral("Motion table"));

    auto* chosenCaption = layout::label(page, QString(), QStringLiteral("Specific time point = "), QRect(), 13);
    place(chosenCaption, QStringLiteral("StaticText12"), page, QRect(258, 338, 132, 20));
    auto* chosenTime = new QLineEdit(page);
    place(chosenTime, QStringLiteral("customtime"), page, QRect(400, 338, 80, 22));
    layout::pair(chosenCaption, chosenTime);
    place(layout::label(page, QString(), QStringLiteral("s"), QRect(), 13), QStringLiteral("StaticText11"), page,
          QRect(489, 339, 23, 20));
    auto* stepCaption = layout::label(page, QString(), QStringLiteral("Time increment ="), QRect(), 13, false,
                                      Qt::AlignRight | Qt::AlignVCenter);
    place(stepCaption, QStringLiteral("StaticText13"), page, QRect(871, 337, 216, 20));
    auto* step = new QLineEdit(QStringLiteral("0.25"), page);
    place(step, QStringLiteral("timewidthfield"), page, QRect(1097, 337, 80, 22));
    layout::pair(stepCaption, step);
    for (QLineEdit* e : {chosenTime, step})
        layout::fitTypedField(e);
    place(layout::label(page, QString(), QStringLiteral("s"), QRect(), 13), QStringLiteral("StaticText14"), page,
          QRect(1186, 338, 23, 20));

    chosen_ = new QTableWidget(0, 4, page);
    place(chosen_, QStringLiteral("motionlist1"), page, QRect(248, 372, 961, 48));
    for (int i = 0; i < 4; ++i) chosen_->setHorizontalHeaderItem(i, new QTableWidgetItem(qs(kHeadings[i])));
    setupTable(chosen_);
    chosen_->setItemDelegate(new CompactTextDelegate(chosen_));
    chosen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chosen_->setAccessibleName(QStringLiteral("Values at the chosen time"));

    connect(step, &QLineEdit::textChanged, this, [this] { rebuildTables(); });
    connect(chosenTime, &QLineEdit::textChanged, this, [this] { showChosenRow(true); });
    // Down the page: the table, the two fields under it, the chosen-time row.
    setTabOrder(list, chosenTime);
    setTabOrder(chosenTime, step);
    setTabOrder(step, chosen_);
}

void MotionWindow::buildInfoPage(QWidget* page) {
    auto* info = layout::label(page, QString(), QString::fromUtf8(kMoreInfo), QRect(), 13);
    place(info, QStringLiteral("StaticText15"), page, QRect(242, 58, 966, 355));
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

const draw::Picture* MotionWindow::picture(Graph g) const {
    return pictures_ ? &(*pictures_)[static_cast<std::size_t>(g)] : nullptr;
}

void MotionWindow::inputTyped(Input which, const QString& text) {
    setInput(motion_, which, text.toStdString());
    redraw();
}

void MotionWindow::stepped(Input which, double delta) {
    const std::string text = stepInput(motion_, which, delta);
    redraw();
    const InputRow& row = inputRows()[static_cast<std::size_t>(which)];
    auto* field = controls_.get<QLineEdit>(QString::fromLatin1(row.field));
    // Fitted by the field's own rule as the text changes: with the caret at
    // its end, a velocity of -1e15 stepped up showed only its last nines.
    // With the keyboard still in the field, the stepped value is selected:
    // the number typed next replaces it ("5", ">", "0" is 0, not 60).
    const FieldRewrite rewrite(this);
    field->setText(qs(text));
}

void MotionWindow::traced(int x) {
    settings_.pointerX = x;
    const TracerReadout r = readTracer(motion_, x, settings_.width);
    struct Value {
        const char* label;
        const std::string& text;
        const std::string& compact;
        Sign sign;
    };
    for (const Value& v : {Value{"accelerationtext", r.acceleration, r.accelerationCompact, r.accelerationSign},
                           Value{"velocitytext", r.velocity, r.velocityCompact, r.velocitySign},
                           Value{"positiontext", r.position, r.positionCompact, r.positionSign}}) {
        auto* l = controls_.get<QLabel>(QString::fromLatin1(v.label));
        layout::setTextColour(l, signColour(v.sign, l->palette().color(QPalette::WindowText)));
        writeReadout(l, v.text, v.compact);
    }
    for (const char* name : {"time1", "time2", "time3"})
        writeReadout(controls_.get<QLabel>(QString::fromLatin1(name)), r.time, r.timeCompact);
    redraw();
}

void MotionWindow::zoomed(Graph g, int value) {
    const float z = zoomFactor(value);
    settings_.zoom[static_cast<std::size_t>(g)] = z;
    redraw();
    // Set smaller where it is wider than its label: "= 1000%" lost its "%".
    layout::setFittedText(controls_.get<QLabel>(QString::fromLatin1(kColumns[static_cast<std::size_t>(g)].zoomLabel)),
                          qs(zoomLabel(z)), 11, kLeastPoints);
}

void MotionWindow::redraw() {
    if (tabs_->currentIndex() != 0) {
        rebuildTables();
        return;
    }
    pictures_ = buildGraphs(motion_, settings_);
    for (GraphCanvas* c : canvases_) c->update();
}

void MotionWindow::rebuildTables() {
    const auto* step = controls_.get<QLineEdit>(QStringLiteral("timewidthfield"));
    tableModel_->setTable(buildTable(motion_, step->text().toStdString()));
    // The note of a cut table reads across the row.
    auto* list = controls_.get<QTableView>(QStringLiteral("motionlist"));
    list->clearSpans();
    if (const int r = tableModel_->noteRow(); r >= 0) list->setSpan(r, 0, 1, tableModel_->columnCount());
    showChosenRow(false);
}

void MotionWindow::showChosenRow(bool magnitude) {
    const auto* field = controls_.get<QLineEdit>(QStringLiteral("customtime"));
    const MotionRow row = chosenRow(motion_, field->text().toStdString(), magnitude);
    const MotionRow compact = chosenRow(motion_, field->text().toStdString(), magnitude, kCompactValueMask);
    chosen_->setRowCount(1);
    const std::string* cells[] = {&row.time, &row.position, &row.velocity, &row.acceleration};
    const std::string* compactCells[] = {&compact.time, &compact.position, &compact.velocity, &compact.acceleration};
    for (int i = 0; i < 4; ++i) {
        auto* item = new QTableWidgetItem(qs(*cells[i]));
        item->setData(CompactTextDelegate::kCompactTextRole, qs(*compactCells[i]));
        chosen_->setItem(0, i, item);
    }
}

}  // namespace orrimax::motion
