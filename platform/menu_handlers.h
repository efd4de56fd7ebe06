#pragma once
// Menu commands a window handles, by item name. A handler receives the
// entry's index (-1 where the entry has none) and answers whether it handled
// the command; an unhandled command goes on to the application object.
#include <QHash>
#include <QString>
#include <functional>

namespace orrimax {

class MenuHandlers {
public:
    using Handler = std::function<bool(int index)>;

    void bind(const QString& name, Handler handler) { handlers_.insert(name, std::move(handler)); }
    void unbind(const QString& name) { handlers_.remove(name); }
    bool binds(const QString& name) const { return handlers_.contains(name); }

    // Runs the handler of `name`; false when none is bound or it declined.
    bool run(const QString& name, int index) const {
        auto it = handlers_.constFind(name);
        return it != handlers_.constEnd() && (*it)(index);
    }

private:
    QHash<QString, Handler> handlers_;
};

}  // namespace orrimax

namespace orrimax {

// A window that binds menu commands of its own.
class HandlesMenus {
public:
    virtual ~HandlesMenus() = default;
    virtual MenuHandlers& menuHandlers() = 0;
};

}  // namespace orrimax
