#pragma once
// The main toolbar: nineteen icon buttons in three groups split by two
// flexible spaces (core/app/toolbar_catalogue.h). A click reports the button's
// caption; the formula window dispatches on it.
#include "platform/icon_toolbar.h"

namespace orrimax::formula {

class FormulaToolbar : public IconToolbar {
    Q_OBJECT
public:
    explicit FormulaToolbar(QWidget* parent = nullptr);
};

}  // namespace orrimax::formula
