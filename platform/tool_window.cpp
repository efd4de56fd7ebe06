#include "platform/tool_window.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "platform/menu_router.h"

namespace orrimax {

ToolWindow::ToolWindow(const QString& name, QWidget* parent) : QMainWindow(parent), content_(new QWidget(this)) {
    setObjectName(name);
    content_->setObjectName(name + QStringLiteral("Content"));
    setCentralWidget(content_);
    // Linux has no global menu bar: every window carries the main one.
    auto* bar = new QMenuBar(this);
    MenuRouter::instance().fillMenuBar(bar);
    setMenuBar(bar);
    bindCloseWindow();
}

void ToolWindow::setContentSize(int width, int height, bool fixed) {
    dropMainMenuBarWhereItDoesNotFit(width);
    content_->setMinimumSize(fixed ? QSize(width, height) : QSize(0, 0));
    if (fixed) content_->setFixedSize(width, height);
    resize(width, height + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    if (fixed) layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ToolWindow::setOwnMenuBar(QMenuBar* bar) {
    ownMenuBar_ = true;
    setMenuBar(bar);
}

void ToolWindow::dropMainMenuBarWhereItDoesNotFit(int width) {
    QWidget* bar = menuWidget();
    if (ownMenuBar_ || !bar) return;
    const Qt::WindowType kind = windowType();
    const bool dialog = kind == Qt::Dialog || kind == Qt::Tool || kind == Qt::Sheet;
    if (!dialog && width >= bar->sizeHint().width()) return;
    // The shortcuts of the bar's entries stay with the window.
    for (QAction* title : bar->actions())
        if (QMenu* menu = title->menu()) addShortcutsOf(menu);
    setMenuWidget(nullptr);  // the old bar is hidden and deleted
}

void ToolWindow::addShortcutsOf(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu()) addShortcutsOf(sub);
        else if (!a->shortcut().isEmpty()) addAction(a);
    }
}

void ToolWindow::bindCloseWindow() {
    handlers_.bind(QStringLiteral("FileCloseWindow"), [this](int) {
        if (closeHides_) hide();
        else close();
        return true;
    });
}

}  // namespace orrimax
