#include "tools/forces/situation_toolbar.h"

#include <QAction>
#include <QToolButton>
#include <vector>

#include "core/forces/situation_catalogue.h"
#include "platform/text.h"

namespace orrimax::forces {
namespace {

// The item names of the buttons, by situation (they do not follow the letters).
constexpr const char* kItemNames[kSituationCount] = {
    "ToolItem1", "ToolItem2", "ToolItem3", "ToolItem4",  "ToolItem5",  "ToolItem6", "ToolItem8",
    "ToolItem9", "ToolItem10", "ToolItem7", "ToolItem14", "ToolItem13", "ToolItem15",
};

constexpr int kIconSize = 32;
ToolbarLook situationLook() {
    return {.spacing = 2,
            .padding = 1,
            .buttonPadding = QMargins(4, 1, 4, 1),
            .fontFamily = QString(),  // the application's
            .fontPixels = 11,
            .hover = QColor(0xE3, 0xEB, 0xF9),
            .pressed = QColor(0xC9, 0xD8, 0xF2),
            .radius = 4,
            .disabledCaption = QColor()};  // the palette's
}

}  // namespace

SituationToolbar::SituationToolbar(QWidget* parent)
    : IconToolbar(QStringLiteral("fbdToolbar1"), kIconSize, situationLook(), parent) {
    std::vector<ToolbarItem> items{{QStringLiteral("ToolItem11"), {}, {}, {}}};
    for (const Situation& s : situations())
        items.push_back({QString::fromLatin1(kItemNames[s.number - 1]), QString(QLatin1Char(s.letter)), qs(s.icon),
                         qs(s.title)});
    items.push_back({QStringLiteral("ToolItem12"), {}, {}, {}});
    addItems(items, true);
    // A situation is chosen by keyboard too: Tab reaches each button (the
    // window puts them after its inputs) and Space presses it.
    for (QAction* situation : actions())
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(situation))) button->setFocusPolicy(Qt::TabFocus);
}

}  // namespace orrimax::forces
