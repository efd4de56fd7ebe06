/*
 * Builds the help window with one stacked page for each entry of the page table, then switches
 * between those pages. The row index is the shared key: list rows, stack pages, pictures_ and
 * texts_ all follow the table's order and must be filled together. A change of row in the list or
 * a call of showTopic ends in topicChanged, which hands the row to nav_ and copies page and header
 * back from it. Resizes of the content widget arrive through eventFilter and go on to stretch,
 * which works from the table's sizes rather than the current ones.
 */
#include "help/help_browser.h"

#include "platform/text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/help/help_pages.h"
#include "platform/choice_box.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/shape_widget.h"
#include "platform/striped_delegate.h"
#include "platform/window_registry.h"
#include "platform/picture_canvas.h"
#include "platform/press_accessibility.h"

namespace orrimax::help {

namespace {

// The page area's corner in the window; page controls are placed relative to it.
constexpr int kPageLeft = 256;
constexpr int kPageTop = 34;
constexpr int kListWidth = 257;

// Table boxes are in window coordinates, while a page's children need coordinates relative to the
// page area: a box at left 274, top 50 lands at 18, 16.
QRect onPage(const Box& b) { return QRect(b.left - kPageLeft, b.top - kPageTop, b.width, b.height); }

QColor fromRgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Plain text format shows any markup characters in the table's texts as they are typed. A size of
// 0, as the legend passes, leaves the label's default font.
QLabel* pageText(QWidget* parent, const QString& name, const QString& text, double points) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    if (points > 0) layout::setFont(label, points);
    return label;
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : ToolWindow(QStringLiteral("newhelpwindow"), parent) {
    setWindowTitle(QStringLiteral("Orrimax Help"));
    setContentSize(kHelpWidth, kHelpHeight, false);
    QWidget* c = content();
    c->setMinimumSize(kHelpWidth, kHelpHeight);

    bar_ = new ShapeWidget(ShapeWidget::Kind::Rect, c);
    bar_->setObjectName(QStringLiteral("Rectangle1"));
    // Starting one pixel above the window, the 35-pixel bar ends exactly where the page area
    // begins: -1 + 35 = 34, which is kPageTop.
    bar_->setGeometry(256, -1, 394, 35);
    bar_->setFill(QColor(7, 63, 128));
    header_ = layout::label(bar_, QStringLiteral("HeaderLabel"), QString(), QRect(274 - 256, 6 + 1, 374, 22), 16,
                            true);
    layout::setTextColour(header_, QColor(255, 254, 254));
    header_->setAttribute(Qt::WA_TranslucentBackground);

    list_ = layout::make<QListWidget>(c, QStringLiteral("Listbox1"), QRect(0, 0, kListWidth, kHelpHeight));
    list_->setItemDelegate(new StripedDelegate(list_));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAttribute(Qt::WA_MacShowFocusRect, false);
    layout::setAccessibleLabel(list_, QStringLiteral("Help topics"));

    pages_ = layout::make<QStackedWidget>(c, QStringLiteral("PagePanel1"), QRect(kPageLeft, kPageTop, 394, 406));
    for (int i = 0; i < helpPageCount(); ++i) buildPage(i);

    {
        const QSignalBlocker quiet(list_);
        for (const HelpPage& p : helpPages()) list_->addItem(qs(p.title));
    }
    // A cleared selection (row -1) leaves the page as it is.
    connect(list_, &QListWidget::currentRowChanged, this, &HelpBrowser::topicChanged);
    currentFollowsSelection(list_);  // a topic selected by assistive technology
    // Selecting row 0 may already run topicChanged through the signal; the direct call after it
    // sets the first page and header even when the list reports no change.
    list_->setCurrentRow(0);
    topicChanged(0);
    // Installed last, so that stretch cannot run before the pages and texts it walks through
    // exist.
    c->installEventFilter(this);
}

void HelpBrowser::buildPage(int index) {
    const HelpPage& p = helpPages()[static_cast<std::size_t>(index)];
    auto* page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("page%1").arg(index));
    pages_->addWidget(page);
    PictureCanvas* canvas = nullptr;
    if (!p.picture.empty()) {
        canvas = new PictureCanvas(page);
        canvas->setObjectName(p.look == PageLook::Logo ? QStringLiteral("Canvas1") : QStringLiteral("ImageCanvas%1").arg(index));
        canvas->setGeometry(onPage(p.pictureBox));
        canvas->setPicture(qs(p.picture));
        if (p.look == PageLook::Logo) {
            connect(canvas, &PictureCanvas::pressed, this, [this] { Services::get().message(this, qs(gravityAnecdote())); });
            canvas->setAccessibleName(QStringLiteral("Orrimax logo"));
            exposeAsButton(canvas);  // it tells something when clicked
        }
    }
    // Appended even when null, so that pictures_ keeps one entry per page and pictureOf stays
    // aligned with the page index.
    pictures_.append(canvas);
    QLabel* text = pageText(page, QStringLiteral("text%1").arg(index), qs(p.text), p.textPoints);
    text->setGeometry(onPage(p.textBox));
    // The text label must exist by now: buildLegend finds it by its object name and moves it into
    // a column of its own. The pointer appended to texts_ is still that same label.
    if (p.look == PageLook::Legend) buildLegend(page, index);
    texts_.append(text);
}

// The opening sentence, one row per dot with its legend line, and each
// heading over its paragraph, stacked so that every dot stays beside its line
// whatever the font's metrics.
void HelpBrowser::buildLegend(QWidget* page, int index) {
    QLabel* intro = page->findChild<QLabel*>(QStringLiteral("text%1").arg(index));
    const QRect box = onPage(helpPages()[static_cast<std::size_t>(index)].textBox);
    auto* column = new QWidget(page);
    column->setObjectName(QStringLiteral("Label2"));
    column->setGeometry(box);
    column->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    intro->setParent(column);
    v->addWidget(intro);
    v->addSpacing(8);
    int n = 0;
    for (const LegendLine& line : legendLines()) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(9, 0, 0, 0);
        auto* dot = new ShapeWidget(ShapeWidget::Kind::Oval, column);
        dot->setObjectName(QStringLiteral("Oval%1").arg(++n));
        dot->setFixedSize(kLegendDotSize, kLegendDotSize);
        dot->setFill(fromRgb(line.rgb));
        row->addWidget(dot);
        row->addSpacing(10);
        row->addWidget(pageText(column, QStringLiteral("legend%1").arg(n), qs(line.text), 0), 1);
        v->addLayout(row);
    }
    n = 0;
    for (const LegendSection& section : legendSections()) {
        v->addSpacing(14);
        QLabel* heading = layout::label(column, QStringLiteral("heading%1").arg(++n), qs(section.heading), QRect(),
                                        kLegendHeadingPoints, true);
        v->addWidget(heading);
        v->addWidget(pageText(column, QStringLiteral("section%1").arg(n), qs(section.text), 0));
    }
    // Takes up the spare height, so the rows above stay packed at the top instead of spreading
    // out.
    v->addStretch(1);
}

void HelpBrowser::showTopic(int topic) {
    if (topic < 0 || topic >= helpPageCount()) return;
    // Setting the row selects it again when it is already the current one,
    // which the user may have left without a highlight (a click beside the
    // rows, Ctrl+click).
    const bool moves = list_->currentRow() != topic;
    list_->setCurrentRow(topic);
    // With an unchanged row the list sends no currentRowChanged, so page and header are refreshed
    // by a direct call.
    if (!moves) topicChanged(topic);
}

void HelpBrowser::topicChanged(int row) {
    nav_.select(row);
    pages_->setCurrentIndex(nav_.page());
    header_->setText(qs(nav_.header()));
}

bool HelpBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content() && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        stretch(size.width(), size.height());
    }
    // The resize is only observed here; the base class decides whether the event is passed on.
    return ToolWindow::eventFilter(watched, event);
}

// A wider window widens the bar, the page area and the general pages' texts;
// a taller one lengthens the topic list only.
void HelpBrowser::stretch(int width, int height) {
    // A content width of 750 gives an extra of 100, so bar and page area become 494 wide. Starting
    // from the opening widths keeps repeated resizes from adding up.
    const int extra = width - kHelpWidth;
    list_->resize(kListWidth, height);
    bar_->resize(394 + extra, 35);
    pages_->resize(394 + extra, 406);
    for (int i = 0; i < helpPageCount(); ++i) {
        const HelpPage& p = helpPages()[static_cast<std::size_t>(i)];
        if (!p.textStretches) continue;
        // On a legend page the text label is placed by the column's layout, so the column is
        // resized instead of the label.
        QWidget* w = p.look == PageLook::Legend ? pages_->widget(i)->findChild<QWidget*>(QStringLiteral("Label2"))
                                                 : texts_.value(i);
        if (w) w->resize(p.textBox.width + extra, p.textBox.height);
    }
}

// A title for which topicOfTitle gives a negative number opens no window at all. The cast also
// covers a null result or a window of another type: then no topic is selected.
void openHelpTopic(const char* title) {
    const int topic = topicOfTitle(title);
    if (topic < 0) return;
    if (auto* browser = dynamic_cast<HelpBrowser*>(WindowRegistry::instance().show(QStringLiteral("newhelpwindow"))))
        browser->showTopic(topic);
}

}  // namespace orrimax::help
