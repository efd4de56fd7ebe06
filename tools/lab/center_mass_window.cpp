#include "tools/lab/center_mass_window.h"

#include <QLabel>
#include <QPalette>
#include <QResizeEvent>

#include "platform/layout.h"
#include "platform/text.h"
#include "platform/picture_canvas.h"
#include "tools/lab/lab_bands.h"
#include "tools/lab/lab_list.h"
#include "tools/lab/lab_menus.h"

namespace orrimax::lab {
namespace {

constexpr int kWidth = 512, kHeight = 400;
// The centre's size; a far centre is set smaller, in exponent form where its
// digits would not fit even then, rather than cut at the label's edge.
constexpr double kResultPixels = 24;
enum Column { kLabel = 0, kMass = 1, kPosition = 2 };

}  // namespace

CenterMassWindow::CenterMassWindow(QWidget* parent) : ToolWindow(QStringLiteral("CenterMassWindow"), parent) {
    setWindowTitle(QStringLiteral("Center of Mass for a System of Particles"));
    setContentSize(kWidth, kHeight, false);
    content()->setMinimumSize(kWidth, kHeight);
    content()->setMaximumHeight(kHeight);
    QWidget* c = content();
    c->setAutoFillBackground(true);
    QPalette p = c->palette();
    p.setColor(QPalette::Window, QColor(245, 245, 255));
    c->setPalette(p);

    QWidget* head = band(c, QStringLiteral("Rectangle1"), {0, 0, kWidth, 25}, kHeadBand,
                         QStringLiteral("Position and Mass Data"));
    list_ = new LabList({QStringLiteral("#"), QStringLiteral("Mass (kg)"), QStringLiteral("Position (m)")},
                        {kMass, kPosition}, c);
    list_->setObjectName(QStringLiteral("LabBox"));
    list_->setAccessibleName(QStringLiteral("Position and Mass Data"));
    list_->setGeometry(0, 25, kWidth, 247);
    list_->setRows(CenterOfMass::kRows, [](int row, int column) {
        return column == kLabel ? QString::number(row + 1) : QStringLiteral("0");
    });
    QWidget* foot = band(c, QStringLiteral("Rectangle2"), {0, 271, kWidth, 25}, kResultBand,
                         QStringLiteral("Center of Mass Calculations"));
    stretched_ = {head, list_, foot};

    auto* formula = layout::make<PictureCanvas>(c, QStringLiteral("Canvas1"), {20, 305, 300, 75});
    formula->setPicture(QStringLiteral("CenterMassFormula"));
    formula->setAccessibleName(QStringLiteral("x = sum of m times x over sum of m"));
    result_ = layout::label(c, QStringLiteral("FinalCalc"), qs(model_.resultText()), {299, 327, 193, 25}, kResultPixels);
    // A screen reader reads the result itself ("= 3.00 m"); what it is goes in the description.
    result_->setAccessibleDescription(QStringLiteral("Center of mass"));

    connect(list_, &LabList::cellEdited, this, &CenterMassWindow::rowEdited);
    bindLabMenus(*this);
}

void CenterMassWindow::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    for (QWidget* w : stretched_) w->resize(content()->width(), w->height());
}

// The edited cell's text as typed so far, the row's other value as it stands.
void CenterMassWindow::rowEdited(int row, int column, const QString& text) {
    const QString mass = column == kMass ? text : list_->cellText(row, kMass);
    const QString position = column == kPosition ? text : list_->cellText(row, kPosition);
    model_.setRow(row, mass.toStdString(), position.toStdString());
    layout::setReadoutText(result_, qs(model_.resultText()), qs(model_.compactResultText()), kResultPixels);
}

}  // namespace orrimax::lab
