#include "platform/tool_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include "platform/field_entry.h"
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
    const QSize whole(width, height + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    if (scroller_) {
        // Already scrolling on a screen too small for it (a window that resizes
        // itself after opening): the window takes the room there is, no more
        // than the whole content. Fixing the window's layout to its size hint
        // here would shrink it to the scroll area's small hint.
        const QSize room = roomOnScreen();
        const QSize needed = withScrollBars(whole, room);
        if (fixed) setMaximumSize(needed);
        resize(needed.boundedTo(room));
        return;
    }
    resize(whole);
    if (fixed) layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ToolWindow::setOwnMenuBar(QMenuBar* bar) {
    ownMenuBar_ = true;
    setMenuBar(bar);
}

void ToolWindow::disconnectFields() {
    for (QLineEdit* e : findChildren<QLineEdit*>()) disconnect(e, nullptr, this, nullptr);
}

void ToolWindow::dropMainMenuBarWhereItDoesNotFit(int width) {
    QWidget* bar = menuWidget();
    if (ownMenuBar_ || !bar) return;
    const Qt::WindowType kind = windowType();
    const bool dialog = kind == Qt::Dialog || kind == Qt::Tool || kind == Qt::Sheet;
    if (!dialog && width >= bar->sizeHint().width()) return;
    // The shortcuts of the bar's entries stay with the window.
    MenuRouter::instance().addShortcutsTo(this);
    setMenuWidget(nullptr);  // the old bar is hidden and deleted
}

namespace {
// A window not shown yet has no frame to measure: room for a title bar and
// thin borders is kept instead.
constexpr QMargins kFrameAllowance(4, 36, 4, 4);
}  // namespace

void ToolWindow::setVisible(bool visible) {
    if (visible && !isVisible() && !scroller_) scrollWhereTheScreenIsTooSmall();
    QMainWindow::setVisible(visible);
}

QSize ToolWindow::roomOnScreen() const {
    const QScreen* where = screen();
    if (!where) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) frame = kFrameAllowance;
    return where->availableGeometry().marginsRemoved(frame).size();
}

void ToolWindow::scrollWhereTheScreenIsTooSmall() {
    if (!screen()) return;
    const QSize room = roomOnScreen();
    if (layout()) layout()->activate();
    const QSize whole = size().expandedTo(minimumSizeHint());
    if (whole.width() <= room.width() && whole.height() <= room.height()) return;

    const bool fixed = layout() && layout()->sizeConstraint() == QLayout::SetFixedSize;
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(objectName() + QStringLiteral("Scroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    // Never a focus stop: a click on a canvas, a shape or a button that takes
    // no focus would pass the keyboard up to the scroll area, out of the field
    // being typed into, and Tab would stop on it unseen. Tabbing into a field
    // out of view still scrolls it into view.
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);  // a content of fixed size keeps it
    // A content the user may make smaller (a picture page drawn from its top
    // left corner) keeps the size it is laid out at: squeezed into the view,
    // its lower part would be cut off with nothing to scroll to it.
    content_->setMinimumSize(content_->size().expandedTo(content_->minimumSize()));
    // Moving the content takes the keyboard from the field the window opens
    // in (Qt clears the focus of a widget given a new parent): it is given
    // back, or the window would open on whatever stands first in the chain.
    QWidget* opening = content_->focusWidget();
    takeCentralWidget();
    scroller_->setWidget(content_);
    setCentralWidget(scroller_);
    if (opening) opening->setFocus();
    if (layout()) layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(0, 0);
    const QSize needed = withScrollBars(whole, room);
    if (fixed) setMaximumSize(needed);  // no larger than shows the whole content
    resize(needed.boundedTo(room));
}

QSize ToolWindow::withScrollBars(QSize whole, QSize room) const {
    // A scroll bar takes its breadth from the view across it: a window too
    // high for its screen but not too wide is widened by the vertical bar,
    // where the screen has the room, rather than scrolled sideways with its
    // right edge under the bar (and likewise a window only too wide).
    const int across = scroller_->verticalScrollBar()->sizeHint().width();
    const int down = scroller_->horizontalScrollBar()->sizeHint().height();
    QSize needed = whole;
    for (int pass = 0; pass < 2; ++pass) {  // a bar added may call for the other one
        const bool high = needed.height() > room.height(), wide = needed.width() > room.width();
        needed = whole + QSize(high ? across : 0, wide ? down : 0);
    }
    return needed;
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The key came from this window's focus control. Asked of the window, not
    // of the application: a field whose Return showed a message box passes the
    // key on once the box has gone, before the window has the keyboard back.
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier) && !editsText(focusWidget())) {
        for (QPushButton* b : content_->findChildren<QPushButton*>()) {
            if (b->isDefault() && b->isVisibleTo(this) && b->isEnabled()) {
                b->click();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

void ToolWindow::bindCloseWindow() {
    handlers_.bind(QStringLiteral("FileCloseWindow"), [this](int) {
        if (closeHides_) hide();
        else close();
        return true;
    });
}

}  // namespace orrimax
