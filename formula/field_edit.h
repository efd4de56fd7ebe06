#pragma once
// A value field of the formula window. It reports a key going down (before
// the field sees it, so that a navigation key can be taken away from it), a
// key coming up and a mouse press, each with the field's row.
//
// A key coming up is a keystroke in the field, except for a key whose press
// was taken as a menu shortcut (the field never saw it go down) and a
// modifier key on its own. A key that moved the focus into the field
// (Return or Tab in the field above, the right arrow in the equation list)
// comes up in it as a keystroke.
//
// The field shows its whole text: set smaller where the text is wider than
// the field (never below 8 pixels), and shown from its sign and first digit
// where even that cannot hold it, once the field is not being typed into.
// Left at the caret's place at the end, a long value would read without its
// sign and leading digits ("-1.234567e+38" showed "4567e+38"). The slider
// strip's two bounds are fields of this kind too, with no row (-1) and no
// handlers.
#include <QLineEdit>
#include <functional>

#include "core/formula/navigation.h"

namespace orrimax::formula {

class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    FieldEdit(int row, QWidget* parent = nullptr);
    int row() const { return row_; }

    // Answers true when the key was handled and the field must not see it.
    std::function<bool(int row, NavKey key)> onKeyDown;
    std::function<void(int row)> onKeyUp;
    std::function<void(int row)> onPress;

    static NavKey navKey(int qtKey);

    // The field's font where its text fits; smaller only where it does not.
    void setFullFont(const QFont& font);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitText();

    int row_;
    QFont fullFont_;
    int shortcutKey_ = 0;  // a key offered as a shortcut whose press has not arrived
};

}  // namespace orrimax::formula
