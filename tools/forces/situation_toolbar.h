#pragma once
// The force-diagram window's toolbar: the thirteen situation buttons "A" to
// "M" with their icons, centred between two flexible spaces. It decides
// nothing; a click reports the button's caption.
#include <QToolBar>

namespace orrimax::forces {

class SituationToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit SituationToolbar(QWidget* parent = nullptr);

signals:
    void buttonClicked(const QString& caption);
};

}  // namespace orrimax::forces
