#include "tools/lab/lab_menus.h"

#include "platform/tool_window.h"
#include "platform/window_registry.h"

namespace orrimax::lab {

void bindLabMenus(ToolWindow& window) {
    for (const char* item : kFeatureItems) {
        const QString command = QString::fromLatin1(item);
        window.bindMenu(command, [command](int) {
            WindowRegistry& windows = WindowRegistry::instance();
            if (const ToolRow* row = windows.toolForCommand(command); row && row->built())
                windows.open(*row);
            return true;
        });
    }
}

}  // namespace orrimax::lab
