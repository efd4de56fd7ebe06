#pragma once
// The quadratic window's "?" that opens the picture help: a button, so the
// keyboard reaches it (Tab, then Space) and a screen reader hears a button
// by its name. It draws the help-icon pictures, grey at rest and orange
// while the pointer is over it or it has the keyboard focus; a click with the
// mouse leaves the focus where it was.
#include <QAbstractButton>
#include <QString>

namespace orrimax::quadratic {

class HelpIconButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit HelpIconButton(QWidget* parent = nullptr);

    // The 72-dpi picture drawn now.
    QString pictureName() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool hot() const { return hovered_ || hasFocus(); }

    bool hovered_ = false;
};

}  // namespace orrimax::quadratic
