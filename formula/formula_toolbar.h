#pragma once
// The main toolbar: nineteen icon buttons in three groups split by two
// flexible spaces. It decides nothing; a click reports the button's caption.
#include <QToolBar>

namespace orrimax::formula {

class FormulaToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit FormulaToolbar(QWidget* parent = nullptr);

signals:
    // A push button was clicked; dispatch goes by its caption.
    void buttonClicked(const QString& caption);
};

}  // namespace orrimax::formula
