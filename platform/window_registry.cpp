/*
 * Builds windows on demand from factories registered by name and brings them to the front.
 * Requests by tool row or by name end in get(), which returns the living instance or runs the
 * factory and remembers the result. Instances are held by guarded pointers, so a window destroyed
 * on closing reads as absent and the next request builds another.
 */
#include "platform/window_registry.h"

#include "platform/field_entry.h"
#include "platform/text.h"

namespace orrimax {

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

// Replacing a factory leaves an instance already built in place; the new factory runs once that
// window is gone.
void WindowRegistry::add(const QString& name, Factory factory) {
    factories_.insert(name, std::move(factory));
}

void WindowRegistry::addTools(std::span<const ToolRow> rows) {
    // Rows that are not built are kept too, so the look-ups can find them although open() then
    // returns null unless their name was registered another way.
    tools_ = rows;
    for (const ToolRow& row : rows)
        if (row.built()) add(qs(row.window), row.factory);
}

const ToolRow* WindowRegistry::toolForCaption(const QString& caption) const {
    // An empty caption would otherwise match the first row that has none.
    if (caption.isEmpty()) return nullptr;
    for (const ToolRow& row : tools_)
        if (qs(row.caption) == caption) return &row;
    return nullptr;
}

const ToolRow* WindowRegistry::toolForCommand(const QString& command) const {
    if (command.isEmpty()) return nullptr;
    for (const ToolRow& row : tools_)
        if (qs(row.command) == command) return &row;
    return nullptr;
}

QWidget* WindowRegistry::open(const ToolRow& row) {
    const QString name = qs(row.window);
    if (!knows(name)) return nullptr;  // a tool this build does not have yet
    return show(name);
}

bool WindowRegistry::knows(const QString& name) const { return factories_.contains(name); }

QStringList WindowRegistry::names() const {
    QStringList all = factories_.keys();
    all.sort();
    return all;
}

QWidget* WindowRegistry::existing(const QString& name) const {
    auto it = instances_.constFind(name);
    // A name can still have an entry after its window was destroyed; the pointer in it is then
    // null, and get() overwrites it.
    return it == instances_.constEnd() ? nullptr : it->data();
}

QWidget* WindowRegistry::get(const QString& name) {
    if (QWidget* w = existing(name)) return w;
    auto f = factories_.constFind(name);
    if (f == factories_.constEnd()) return nullptr;
    QWidget* w = (*f)();
    // Nothing is stored for a factory that returned null, so the next request tries it again.
    if (!w) return nullptr;
    // Closing destroys the window, so the next use builds a fresh one.
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->objectName().isEmpty()) w->setObjectName(name);
    instances_.insert(name, w);
    return w;
}

void bringToFront(QWidget* w) {
    // Shown as it is, a minimised window would stay minimised.
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
    selectFieldOnArrival(w);
}

QWidget* WindowRegistry::show(const QString& name) {
    QWidget* w = get(name);
    if (w) bringToFront(w);
    return w;
}

void WindowRegistry::closeAll() {
    for (auto& p : instances_)
        if (p) {
            // close() lets the window do its closing work, but deletion on close is deferred to
            // the event loop and a window may refuse to close. The delete destroys it at once
            // either way, and does nothing if the pointer has already turned null.
            p->close();
            delete p.data();
        }
    instances_.clear();
}

}  // namespace orrimax
