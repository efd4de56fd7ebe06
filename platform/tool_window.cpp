#include "platform/tool_window.h"

#include <QLayout>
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
    content_->setMinimumSize(fixed ? QSize(width, height) : QSize(0, 0));
    if (fixed) content_->setFixedSize(width, height);
    resize(width, height + (menuBar() ? menuBar()->sizeHint().height() : 0));
    if (fixed) layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ToolWindow::setOwnMenuBar(QMenuBar* bar) { setMenuBar(bar); }

void ToolWindow::bindCloseWindow() {
    handlers_.bind(QStringLiteral("FileCloseWindow"), [this](int) {
        if (closeHides_) hide();
        else close();
        return true;
    });
}

}  // namespace orrimax
