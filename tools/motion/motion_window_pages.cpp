// The motion window's three pages: the position, velocity and acceleration
// graphs with their read-out boxes and zoom sliders, the data table with the
// row at a chosen time, and the page of explanation.
#include "tools/motion/motion_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTableView>
#include <QTableWidget>

#include "platform/graph_canvas.h"
#include "platform/layout.h"
#include "platform/shape_widget.h"
#include "platform/shown_rows.h"
#include "platform/striped_delegate.h"
#include "platform/text.h"
#include "tools/motion/motion_table_model.h"
#include "tools/motion/motion_window_layout.h"

namespace orrimax::motion {
namespace {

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

}  // namespace orrimax::motion
