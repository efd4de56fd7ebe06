#include "tools/thermo/contact_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/layout.h"
#include "platform/menu_router.h"

namespace orrimax::thermo {

ContactDialog::ContactDialog(std::function<void(const QString&)> edited, QWidget* parent)
    : QDialog(parent), field_(nullptr) {
    setObjectName(QStringLiteral("contactwindow"));
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(514, 64);
    auto* close = layout::make<QPushButton>(this, QStringLiteral("PushButton1"), QRect(414, 21, 80, 20));
    close->setText(QStringLiteral("Close"));
    close->setDefault(true);
    field_ = layout::make<QLineEdit>(this, QStringLiteral("EditField1"), QRect(189, 22, 80, 22));
    field_->setText(QStringLiteral("0.15"));
    // A long typed area is set smaller, and read from its sign once the field is left.
    layout::fitTypedField(field_);
    auto* caption = layout::label(this, QStringLiteral("StaticText1"), QStringLiteral("Thermal Contact Area:"),
                                  QRect(32, 21, 145, 20));
    layout::label(this, QStringLiteral("StaticText2"), QStringLiteral("m²"), QRect(281, 21, 22, 23));
    layout::pair(caption, field_);
    // The dialog opens ready for typing (its text selected on arrival), and
    // Tab goes left to right as laid out: the field, then Close.
    setTabOrder(field_, close);
    field_->setFocus();
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    // Connected after the initial text, so opening the dialog sets nothing.
    connect(field_, &QLineEdit::textChanged, this, [edited = std::move(edited)](const QString& t) { edited(t); });
    MenuRouter::instance().addShortcutsTo(this);
}

}  // namespace orrimax::thermo
