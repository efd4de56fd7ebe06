#pragma once
// The force-diagram window's toolbar: the thirteen situation buttons "A" to
// "M" with their icons, centred between two flexible spaces. A click reports
// the button's caption; the window dispatches on it.
#include "platform/icon_toolbar.h"

namespace orrimax::forces {

class SituationToolbar : public IconToolbar {
    Q_OBJECT
public:
    explicit SituationToolbar(QWidget* parent = nullptr);
};

}  // namespace orrimax::forces
