#pragma once
// The about box: logo, name, version and copyright. A click on the version
// shows when the application was built; a click on the logo shows a
// historical quotation about the discovery of gravitation.
#include "platform/tool_window.h"

class QLabel;

namespace orrimax {

class AboutWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    static QString buildDateMessage();  // "Built on " and the build date
    static QString quotation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QWidget* canvas1_;
};

}  // namespace orrimax
