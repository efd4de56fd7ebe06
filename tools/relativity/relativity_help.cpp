/*
 * Builds the help window from data tables and switches between its pages. The constructor lays
 * down the title bar, then the empty stacked pages, then fills them with the figure, the labels
 * and the paging buttons, whose clicks lead to showPage. The stack holds the current page number,
 * and showPage changes the stack and the title together so that the two agree.
 */
#include "tools/relativity/relativity_help.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "core/relativity/help_navigation.h"
#include "platform/layout.h"
#include "platform/shape_widget.h"
#include "platform/text.h"
#include "platform/picture_canvas.h"
#include "tools/relativity/help_pages.h"

namespace orrimax::relativity {
namespace {

// In content coordinates. Its top-left is subtracted from the figure, label and button rectangles,
// as these are children of a page: a button at y 456 lands at y 418 there.
const QRect kPagePanel(9, 38, 627, 451);
const QRect kTitleBar(0, 0, 713, 34);  // wider than the window: the band spans its whole width
constexpr int kWidth = 655, kHeight = 488;

}  // namespace

RelativityHelp::RelativityHelp(QWidget* parent) : ToolWindow(QStringLiteral("relativityhelp"), parent) {
    setWindowTitle(QStringLiteral("RurudaruzizeZO Help"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setContentSize(kWidth, kHeight);
    QWidget* c = content();

    auto* bar = new ShapeWidget(ShapeWidget::Kind::Rect, c);
    bar->setObjectName(QStringLiteral("Rectangle21"));
    bar->setGeometry(kTitleBar);
    bar->setFill(QColor(0x07, 0x3F, 0x80));
    bar->setBorder(QColor(0x99, 0x99, 0x99), 1.0);
    title_ = layout::label(bar, QStringLiteral("StaticText47"), qs(kHelpPages[0].title), {14, 6, 306, 20}, 18);
    layout::setTextColour(title_, Qt::white);

    pages_ = layout::make<QStackedWidget>(c, QStringLiteral("PagePanel1"), kPagePanel);
    const QPoint origin = kPagePanel.topLeft();
    // All pages must exist before the loops below, which fetch their parent with widget(row.page).
    // The order of adding makes the stack index equal the page number.
    for (int p = 0; p < kHelpPageCount; ++p) {
        auto* page = new QWidget(pages_);
        page->setObjectName(QStringLiteral("PagePanel1Page%1").arg(p + 1));
        pages_->addWidget(page);
    }
    // Created before the labels, since later siblings stack on top and the captions must stay
    // visible over the figure.
    auto* clock = layout::make<PictureCanvas>(pages_->widget(0), QStringLiteral("lightClockFigure"),
                                              kLightClockArea.translated(-origin));
    clock->setPicture(QString::fromLatin1(kLightClockPicture));

    for (const HelpLabel& row : kHelpLabels) {
        const Qt::Alignment align =
            (row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | (row.paragraph ? Qt::AlignTop : Qt::AlignVCenter);
        QLabel* l = layout::label(pages_->widget(row.page), QString::fromLatin1(row.name), QString::fromUtf8(row.text),
                                  row.geometry.translated(-origin), row.points, false, align);
        l->setWordWrap(row.paragraph);
        // An equation wider in this system's font than its box grows to the right, where the page is empty.
        if (!row.paragraph && !row.centred) {
            // The 2 px are slack beyond the measured text: 120 px of text in a 94 px box widens it
            // to 122. A box is never narrowed.
            const int needed = l->fontMetrics().horizontalAdvance(l->text()) + 2;
            if (needed > l->width()) l->resize(needed, l->height());
        }
    }
    for (const HelpButton& row : kHelpButtons) {
        auto* b = layout::make<QPushButton>(pages_->widget(row.page), qs(row.name),
                                            QRect(row.left, 456, 69, 20).translated(-origin));
        b->setText(qs(row.caption));
        layout::setFont(b, 12);
        b->setAutoDefault(false);
        // A button without a target page stays visible but disabled and gets no click handler.
        b->setEnabled(row.target.has_value());
        if (row.target) connect(b, &QPushButton::clicked, this, [this, page = *row.target] { showPage(page); });
    }
    // "Next" before "Back" in the focus order of every page.
    for (int p = 0; p < kHelpPageCount; ++p) {
        QWidget* next = nullptr;
        QWidget* back = nullptr;
        for (const HelpButton& row : kHelpButtons) {
            if (row.page != p) continue;
            // Looks the button up by the object name it was made with; any caption other than
            // "Next" counts as back.
            QWidget* w = pages_->widget(p)->findChild<QWidget*>(qs(row.name));
            (row.caption == "Next" ? next : back) = w;
        }
        if (next && back) QWidget::setTabOrder(next, back);
    }
    pages_->setCurrentIndex(0);

    bindMenu(QStringLiteral("FileCloseWindow"), [this](int) {
        close();
        return false;
    });
}

// A number outside the page range is ignored, leaving both page and title as they were.
void RelativityHelp::showPage(int page) {
    if (page < 0 || page >= kHelpPageCount) return;
    pages_->setCurrentIndex(page);
    title_->setText(qs(kHelpPages[static_cast<std::size_t>(page)].title));
}

int RelativityHelp::currentPage() const { return pages_->currentIndex(); }

}  // namespace orrimax::relativity
