#pragma once
// Windows reached by name. Each window class has one instance, built from its
// layout the first time its name is used. A closed window is destroyed (and
// built anew with its defaults next time); a hidden one keeps its state.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <span>

#include "platform/tool_row.h"

namespace orrimax {

// Shows a window and brings it to the front: restored first when it is
// minimised (kept maximised or full screen if it was), raised, activated,
// with the text of its focused field selected. What every command that
// names a window does, also when the window is already open behind others.
void bringToFront(QWidget* window);

class WindowRegistry {
public:
    using Factory = std::function<QWidget*()>;

    static WindowRegistry& instance();

    // Registers how to build the window called `name` (one row per window,
    // in app/window_table.cpp). A later registration of the same name replaces it.
    void add(const QString& name, Factory factory);
    bool knows(const QString& name) const;
    // Every registered name, sorted.
    QStringList names() const;

    // Takes the application's tool table: registers every row whose window is
    // built and keeps the rows (which must outlive the registry) for look-ups.
    void addTools(std::span<const ToolRow> rows);
    std::span<const ToolRow> tools() const { return tools_; }
    // The row opened by a toolbar caption or a menu command; null for none.
    const ToolRow* toolForCaption(const QString& caption) const;
    const ToolRow* toolForCommand(const QString& command) const;
    // Opens a row's window as show() does; nullptr when this build lacks it.
    QWidget* open(const ToolRow& row);

    // The existing instance, or nullptr; never builds.
    QWidget* existing(const QString& name) const;
    // The instance, built (not shown) when none exists; nullptr for an unknown name.
    QWidget* get(const QString& name);
    template <class W> W* get(const QString& name) { return dynamic_cast<W*>(get(name)); }

    // Builds when needed and brings the window to the front (bringToFront).
    QWidget* show(const QString& name);

    // Closes every existing window (used between tests).
    void closeAll();

private:
    std::span<const ToolRow> tools_;
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<QWidget>> instances_;
};

}  // namespace orrimax
