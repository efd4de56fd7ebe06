#pragma once
// The relativistic-effects window ("RurudaruzizeZO"): three reference planes,
// six result groups filled by Calculate, two speed converters that come into
// view when the window is widened, and More Info for the help pages.
#include <QHash>

#include "platform/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orrimax::relativity {

class RelativityWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit RelativityWindow(QWidget* parent = nullptr);

    // Reads the twelve fields and fills the 24 result labels, or shows the refusal.
    void calculate();
    // Widens the window to show the converters, or narrows it back.
    void toggleConverters();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPlanes(QWidget* page);
    void buildResults(QWidget* page);
    void buildConverters(QWidget* c);
    void buildButtons(QWidget* c);
    void setTabOrder();
    void centreOnScreen();
    void setConvertersReachable(bool reachable);
    QLineEdit* field(const char* name) const;

    QHash<QString, QLineEdit*> fields_;
    QHash<QString, QLabel*> results_;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* convertersButton_ = nullptr;
    QPushButton* moreInfoButton_ = nullptr;
    bool placed_ = false;
};

}  // namespace orrimax::relativity
