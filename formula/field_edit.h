#pragma once
// A value field of the formula window. It reports a key going down (before
// the field sees it, so that a navigation key can be taken away from it), a
// key coming up and a mouse press, each with the field's row.
#include <QLineEdit>
#include <functional>

#include "core/formula/navigation.h"

namespace orrimax {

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int row_;
};

}  // namespace orrimax
