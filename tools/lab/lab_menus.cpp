#include "tools/lab/lab_menus.h"

#include "platform/tool_window.h"
#include "platform/window_registry.h"

namespace orrimax::lab {

void bindLabMenus(ToolWindow& window) {
    for (const FeatureTarget& t : kFeatureTargets) {
        const QString target = QString::fromLatin1(t.window);
        window.bindMenu(QString::fromLatin1(t.item), [target](int) {
            WindowRegistry::instance().setVisible(target);
            return true;
        });
    }
}

}  // namespace orrimax::lab
