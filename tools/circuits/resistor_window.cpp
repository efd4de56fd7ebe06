/*
 * Keeps a drawn resistor and two result texts in step with three colour pop-ups. A new choice runs
 * bandChanged, which recolours that pop-up's stripe and then works out both texts from all three
 * choices. kBands, bands_ and bandPopups_ share one index, so a number means the same band in
 * each. bandChanged reads every pop-up and writes to both labels, so the constructor creates them
 * all before it connects or calls it.
 */
#include "tools/circuits/resistor_window.h"

#include "platform/colour.h"
#include "platform/text.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>

#include "core/circuits/colour_bands.h"
#include "platform/layout.h"
#include "platform/shape_widget.h"

namespace orrimax::circuits {
namespace {


constexpr int kContentWidth = 360, kContentHeight = 346;
constexpr int kMinSide = 300, kMaxSide = 1000;
// Covers columns 87 to 267. The left lead ends just before it (29 + 58 = 87), while the right lead
// starts on column 267 and, being created later, lies over the body's edge.
const QRect kBody(87, 20, 181, 60);

// One row per band: its name label, its pop-up and its stripe on the body
// (window coordinates; the stripes are drawn on the body).
struct BandRow {
    const char* labelName;
    const char* labelText;
    QRect labelGeometry;
    QRect popupGeometry;
    QRect stripeGeometry;
};
const std::array<BandRow, 3> kBands{{
    {"StaticText7", "First Band", {36, 150, 98, 20}, {163, 154, 109, 20}, {129, 22, 16, 56}},
    {"StaticText8", "Second Band", {49, 189, 85, 20}, {163, 192, 109, 20}, {169, 22, 16, 56}},
    {"StaticText9", "Third Band", {58, 228, 76, 20}, {163, 230, 109, 20}, {208, 22, 16, 56}},
}};

}  // namespace

ResistorWindow::ResistorWindow(QWidget* parent) : ToolWindow(QStringLiteral("resistorcalc"), parent) {
    setWindowTitle(QStringLiteral("Resistor Color Code Calculator"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setContentSize(kContentWidth, kContentHeight, false);
    // The bar is not laid out yet, so its size hint stands in for its height; without a bar the
    // limits below apply to the content alone.
    const int bar = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    setMinimumSize(kMinSide, kMinSide + bar);
    setMaximumSize(kMaxSide, kMaxSide + bar);
    QWidget* c = content();

    // Kept until the pop-ups exist, as each label is paired with its own further down.
    std::array<QLabel*, 3> labels{};
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        labels[i] = layout::label(c, QString::fromLatin1(kBands[i].labelName), QString::fromLatin1(kBands[i].labelText),
                                  kBands[i].labelGeometry, 12, false, Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* leftLead = new ShapeWidget(ShapeWidget::Kind::Rect, c);
    leftLead->setObjectName(QStringLiteral("Rectangle2"));
    leftLead->setGeometry(29, 48, 58, 7);  // one point lower than the right lead
    leftLead->setFill(QColor(76, 76, 76));

    auto* body = new ShapeWidget(ShapeWidget::Kind::RoundRect, c);
    body->setObjectName(QStringLiteral("RoundRectangle1"));
    body->setGeometry(kBody);
    body->setFill(QColor(234, 208, 173));
    body->setBorder(QColor(102, 102, 102), 2.0);
    body->setCornerRadius(8.0);
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        bands_[i] = new ShapeWidget(ShapeWidget::Kind::Rect, body);
        bands_[i]->setObjectName(QStringLiteral("band"));
        bands_[i]->setProperty("index", static_cast<int>(i));
        // A stripe is a child of the body, so its window place is made relative to it: (129, 22)
        // less (87, 20) gives (42, 2). At 56 high in a body of 60 it leaves 2 points above and
        // below, the width of the border.
        bands_[i]->setGeometry(kBands[i].stripeGeometry.translated(-kBody.topLeft()));
        bands_[i]->setFill(Qt::white);
    }

    auto* rightLead = new ShapeWidget(ShapeWidget::Kind::Rect, c);
    rightLead->setObjectName(QStringLiteral("Rectangle4"));
    rightLead->setGeometry(267, 47, 58, 7);
    rightLead->setFill(QColor(76, 76, 76));

    for (std::size_t i = 0; i < kBands.size(); ++i) {
        bandPopups_[i] = layout::make<QComboBox>(c, QStringLiteral("bandpopup"), kBands[i].popupGeometry);
        bandPopups_[i]->setProperty("index", static_cast<int>(i));
        layout::pair(labels[i], bandPopups_[i]);
    }
    calcText_ = layout::label(c, QStringLiteral("calcText"), QStringLiteral("Untitled"), {0, 106, 360, 20}, 20, false,
                              Qt::AlignHCenter | Qt::AlignVCenter);
    resistanceText_ = layout::label(c, QStringLiteral("resistanceText"), QStringLiteral("R = 1Ω"), {0, 257, 360, 83}, 36,
                                    false, Qt::AlignHCenter | Qt::AlignVCenter);

    // Each pop-up opens with the nine colours and black chosen.
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        QComboBox* popup = bandPopups_[i];
        for (const BandColour& colour : kBandColours) popup->addItem(qs(colour.text));
        popup->setCurrentIndex(0);
        const int band = static_cast<int>(i);
        // Connected after filling, because the first item added to an empty pop-up already changes
        // its index and would call bandChanged too soon.
        connect(popup, &QComboBox::currentIndexChanged, this, [this, band] { bandChanged(band); });
        // The index no longer changes here, so the first update needs a direct call. In the first
        // two passes a later pop-up is still empty, at index -1; the third pass replaces the
        // placeholder texts.
        bandChanged(band);
    }
    setTabOrder(bandPopups_[0], bandPopups_[1]);
    setTabOrder(bandPopups_[1], bandPopups_[2]);
}

void ResistorWindow::bandChanged(int band) {
    // An index without a colour gives null, and the stripe keeps its last fill.
    if (const BandColour* colour = bandColour(bandPopups_[static_cast<std::size_t>(band)]->currentIndex())) {
        bands_[static_cast<std::size_t>(band)]->setFill(toQColor(colour->colour));
    }
    const auto r = bandResistance(bandPopups_[0]->currentIndex(), bandPopups_[1]->currentIndex(),
                                  bandPopups_[2]->currentIndex());
    if (!r) return;  // a pop-up without a colour leaves the texts as they are
    resistanceText_->setText(QString::fromStdString(r->resistanceText));
    calcText_->setText(QString::fromStdString(r->calculationText));
}

void ResistorWindow::showEvent(QShowEvent* event) {
    // Opens centred over the window in front.
    if (!placed_) {
        // Set even when there is no window to centre on, so later shows leave the window where the
        // user put it.
        placed_ = true;
        QWidget* front = QApplication::activeWindow();
        // rect() starts at (0, 0), so its centre is the offset from corner to middle: a window of
        // 360 by 346 has (179, 172), and over a front centre of (500, 400) it moves to (321, 228).
        if (front && front != this) move(front->geometry().center() - rect().center());
    }
    ToolWindow::showEvent(event);
}

}  // namespace orrimax::circuits
