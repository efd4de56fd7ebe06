#include "tools/forces/situation_toolbar.h"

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
const char* const kStyle =
    "QToolBar { spacing: 2px; padding: 1px; }"
    "QToolButton { padding: 1px 4px; border: none; font-size: 11px; }"
    "QToolButton:hover { background: #E3EBF9; border-radius: 4px; }"
    "QToolButton:pressed { background: #C9D8F2; border-radius: 4px; }";

}  // namespace

SituationToolbar::SituationToolbar(QWidget* parent)
    : IconToolbar(QStringLiteral("fbdToolbar1"), kIconSize, QString::fromLatin1(kStyle), parent) {
    std::vector<ToolbarItem> items{{QStringLiteral("ToolItem11"), {}, {}, {}}};
    for (const Situation& s : situations())
        items.push_back({QString::fromLatin1(kItemNames[s.number - 1]), QString(QLatin1Char(s.letter)), qs(s.icon),
                         qs(s.title)});
    items.push_back({QStringLiteral("ToolItem12"), {}, {}, {}});
    addItems(items, true);
}

}  // namespace orrimax::forces
