#pragma once
// The contact-area dialog ("Untitled", 514 × 64): a field for the thermal
// contact area and a Close button that hides the dialog with its text kept.
// Each change of the field's text sets the thermodynamics window's contact
// area, through the same setting the window's own contact field edits, so the
// window's field shows the value in use.
#include <QDialog>
#include <functional>

class QLineEdit;

namespace orrimax::thermo {

class ContactDialog : public QDialog {
    Q_OBJECT
public:
    // `edited` receives the field's text after each change.
    ContactDialog(std::function<void(const QString&)> edited, QWidget* parent = nullptr);
    QLineEdit* field() const { return field_; }

private:
    QLineEdit* field_;
};

}  // namespace orrimax::thermo
