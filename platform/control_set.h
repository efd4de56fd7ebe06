#pragma once
// The controls of a window built from its control table, by object name, with
// typed access. `get` is for controls the table always holds: a name it does
// not hold, or a control of another type, stops at once naming both, where a
// bare qobject_cast would hand on a null pointer. `find` is for the lookups
// that may legitimately come back empty.
#include <QHash>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <span>

namespace orrimax {

class ControlSet {
public:
    void add(const QString& name, QWidget* control) { controls_.insert(name, control); }
    bool contains(const QString& name) const { return controls_.contains(name); }

    // The control called `name`, which must exist.
    QWidget* at(const QString& name) const { return get<QWidget>(name); }

    // The control called `name` as a W; it must exist and be one.
    template <class W>
    W* get(const QString& name) const {
        QWidget* w = controls_.value(name);
        if (!w) qFatal("No control '%s' in this window's control table", qPrintable(name));
        auto* typed = qobject_cast<W*>(w);
        if (!typed)
            qFatal("Control '%s' is a %s, not a %s", qPrintable(name), w->metaObject()->className(),
                   W::staticMetaObject.className());
        return typed;
    }

    // The control called `name` as a W, or null when there is none or it is
    // another kind of control.
    template <class W = QWidget>
    W* find(const QString& name) const {
        return qobject_cast<W*>(controls_.value(name));
    }

    // Tab goes through the controls called `names` in that order; each must exist.
    void setTabChain(std::span<const char* const> names) const {
        for (std::size_t i = 1; i < names.size(); ++i)
            QWidget::setTabOrder(at(QString::fromLatin1(names[i - 1])), at(QString::fromLatin1(names[i])));
    }

private:
    QHash<QString, QWidget*> controls_;
};

}  // namespace orrimax
