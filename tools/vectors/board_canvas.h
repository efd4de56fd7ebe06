#pragma once
// The vector board's grid canvas: paints the board picture the window last
// drew (shapes and texts in drawing order) and reports the pointer moving
// over it and pressing on it.
#include <QWidget>
#include <optional>

#include "core/vectors/board_picture.h"

namespace orrimax::vectors {

class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BoardCanvas(QWidget* parent = nullptr);

    void setPicture(BoardPicture picture);
    const BoardPicture* picture() const { return picture_ ? &*picture_ : nullptr; }

signals:
    void pointerMoved(int x, int y);
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::optional<BoardPicture> picture_;
};

}  // namespace orrimax::vectors
