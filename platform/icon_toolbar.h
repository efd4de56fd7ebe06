#pragma once
// The kit's toolbar: icon buttons with their captions under them and flexible
// spaces between groups, built from rows, in a look of its own (drawn by the
// application's style). It decides nothing: a click reports the button's
// caption, and the window dispatches on it.
#include <QString>
#include <QToolBar>
#include <span>

#include "platform/toolbar_look.h"

namespace orrimax {

struct ToolbarItem {
    QString name;     // object name of the button and its action
    QString caption;  // empty: a flexible space
    QString icon;     // picture name
    QString spoken;   // accessible name; the caption when empty
};

class IconToolbar : public QToolBar {
    Q_OBJECT
public:
    IconToolbar(const QString& objectName, int iconSize, const ToolbarLook& look, QWidget* parent = nullptr);

    const ToolbarLook& look() const { return look_; }

    // Adds the rows in order. `keepToolTips`: leave each button's caption as
    // its tool tip (a toolbar whose captions say it all clears them).
    void addItems(std::span<const ToolbarItem> items, bool keepToolTips);

signals:
    void buttonClicked(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    void applyLook(QWidget* button) const;

    ToolbarLook look_;
};

}  // namespace orrimax
