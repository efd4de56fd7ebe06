#include "platform/app_look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "platform/app_style.h"

namespace orrimax {

namespace {

// One colour role of the application's palette: its colour in active and
// inactive windows, and in disabled widgets.
struct PaletteRow {
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};

// Fusion's light colours, written out: Qt derives the style's standard
// palette from the desktop's light or dark appearance, so asking the style
// would bring a dark desktop's colours in.
constexpr PaletteRow kPalette[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff256d9a, 0xff919191},  // Fusion's blue, darkened for white text at 5.6:1
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

QPalette ownPalette() {
    // Every role of every group is set, so none is filled in from the
    // desktop's palette, now or when the desktop's theme changes.
    QPalette p;
    for (const PaletteRow& row : kPalette) {
        const QColor normal = QColor::fromRgba(row.normal), disabled = QColor::fromRgba(row.disabled);
        p.setColor(QPalette::Active, row.role, normal);
        p.setColor(QPalette::Inactive, row.role, normal);
        p.setColor(QPalette::Disabled, row.role, disabled);
    }
    return p;
}

}  // namespace

void applyOwnLook(QApplication* application) {
    // A desktop's style may take its colours from the desktop rather than from
    // the palette, so the style is fixed as well.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) application->setStyle(new AppStyle(fusion));
    application->setPalette(ownPalette());
    // The layouts are measured in DejaVu Sans, which also draws every special
    // character the windows use; a desktop's own font would be wider or
    // narrower. Controls set their sizes in pixels; this size is for menus.
    application->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

}  // namespace orrimax
