// The circuit window's reactions: menu commands, pop-ups, the value field,
// cell clicks and the currents box handed to the grid editor, and refresh(),
// which writes the editor's state into every control.
#include "tools/circuits/circuit_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/circuits/circuit_text.h"
#include "platform/choice_box.h"
#include "platform/colour.h"
#include "platform/field_entry.h"
#include "platform/layout.h"
#include "platform/picture_canvas.h"
#include "platform/text.h"
#include "platform/window_registry.h"
#include "tools/circuits/circuit_window_look.h"

namespace orrimax::circuits {
namespace {

struct SelectItem {
    const char* name;
    Component component;
};
const std::array<SelectItem, 4> kSelectItems{{
    {"SelectWire", Component::Wire},
    {"SelectResistor", Component::Resistor},
    {"SelectBatteryForwards", Component::SourceForwards},
    {"SelectVoltageSourceBackwards", Component::SourceBackwards},
}};

}  // namespace

void CircuitWindow::bindMenus() {
    for (const SelectItem& item : kSelectItems) {
        const Component component = item.component;
        bindMenu(QString::fromLatin1(item.name), [this, component](int) {
            chooseComponent(component);
            return true;
        });
    }
}

void CircuitWindow::connectControls() {
    onChosen(itemSelectPopUp_, this, [this](int row) {
        if (auto component = componentFromCode(row)) chooseComponent(*component);
    });
    onChosen(circuitTypePopup_, this, [this](int row) {
        if (auto type = circuitTypeFromRow(row)) {
            editor_.chooseCircuitType(*type);
            refresh();
        }
    });
    // Every change of the text counts; the window's own writes are blocked.
    connect(enterField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        editor_.typeText(text.toStdString());
        refresh();
    });
    auto pressReturn = [this] {
        editor_.pressReturn();
        refresh();
    };
    connect(enterButton_, &QPushButton::clicked, this, pressReturn);
    connect(currentBox_, &QCheckBox::toggled, this, [this](bool on) {
        editor_.setShowCurrents(on);
        refresh();
    });
    connect(colourCodeButton_, &QPushButton::clicked, this,
            [] { WindowRegistry::instance().show(QStringLiteral("resistorcalc")); });
}

// The value shown is selected even where the field had the keyboard already
// (a click on a cell leaves it there): the number typed next replaces it.
// The caret stands at its start, so a value wider than the field even at its
// least size shows its sign and first digits (at its end, 1.2345679e-7 ohm
// read "345679e-7" and -123456.79 V "123456.79").
void CircuitWindow::clickCell(CellRef cell) {
    const bool focus = editor_.clickCell(cell);
    refresh();
    if (focus) enterField(enterField_);
}

void CircuitWindow::chooseComponent(Component component) {
    const bool focus = editor_.chooseComponent(component);
    refresh();
    if (focus) enterField(enterField_);
}

// The field is hidden until now (a wire is selected while the window
// builds), so the window's arrival selected nothing in it: the resistance
// it now shows is selected here, and the first number typed replaces it.
void CircuitWindow::firstOpen() {
    editor_.firstOpen();
    refresh();
    enterField(enterField_);
}

void CircuitWindow::refresh() {
    for (const CellWidget& w : cells_) {
        w.canvas->setVisible(editor_.cellVisible(w.cell));
        w.canvas->setPicture(qs(editor_.cellTile(w.cell)));
        w.canvas->setAccessibleName(qs(editor_.cellSpoken(w.cell)));
    }
    for (const MeshWidget& w : meshWidgets_) w.widget->setVisible(editor_.meshVisible(w.mesh));
    for (const MeshWidget& w : arrows_) {
        w.widget->setVisible(editor_.meshVisible(w.mesh));
        static_cast<PictureCanvas*>(w.widget)
            ->setPicture(editor_.currentMarkerDrawn(w.mesh) ? qs(currentMarkerName(w.mesh)) : QString());
    }
    displayCanvas_->setPicture(qs(editor_.displayTile()));

    {
        const QSignalBlocker a(itemSelectPopUp_), b(circuitTypePopup_), d(enterField_);
        itemSelectPopUp_->setCurrentIndex(static_cast<int>(editor_.selectedComponent()));
        circuitTypePopup_->setCurrentIndex(static_cast<int>(editor_.circuitType()));
        const QString entry = QString::fromStdString(editor_.entryText());
        if (enterField_->text() != entry) enterField_->setText(entry);
    }
    // A value wider than the field is set smaller, so that it reads whole
    // (1.2345679e-7 ohm from its start showed "1.2345679", without its exponent).
    layout::fitFieldText(enterField_, layout::font(kFieldPoints), layout::kLeastFieldPixels);
    const bool entry = editor_.entryVisible();
    enterField_->setVisible(entry);
    variableName_->setVisible(entry);
    unitName_->setVisible(entry);
    variableName_->setText(qs(editor_.variableNameText()));
    unitName_->setText(qs(editor_.unitText()));
    layout::setAccessibleLabel(enterField_, variableName_->text());

    currentText_->setVisible(editor_.currentTextVisible());
    voltageText_->setVisible(editor_.voltageTextVisible());
    powerText_->setVisible(editor_.powerTextVisible());
    // Each column of result lines at one size, the size its longest line
    // allows; a figure too long for its label even then is shown in exponent
    // form (cut at the label's edge, 1.44e35 W read as 14399999954336491 W).
    const CircuitSolution& s = editor_.solution();
    const ReadOut none;
    const ReadOut& r = s.readOut ? *s.readOut : none;
    const std::array<layout::ReadoutLine, 3> readOuts{{
        {currentText_, QString::fromStdString(editor_.readOutCurrentText()), QString::fromStdString(r.currentCompact)},
        {voltageText_, QString::fromStdString(editor_.readOutVoltageText()), QString::fromStdString(r.voltageCompact)},
        {powerText_, QString::fromStdString(editor_.readOutPowerText()), QString::fromStdString(r.powerCompact)},
    }};
    layout::setReadoutColumn(readOuts, kResultPoints);

    std::vector<layout::FittedLine> equations;
    std::vector<layout::ReadoutLine> currents;
    for (std::size_t k = 0; k < equationLabels_.size(); ++k) {
        equations.push_back({equationLabels_[k], QString::fromStdString(s.equations[k])});
        currents.push_back({currentLabels_[k], QString::fromStdString(s.currents[k]),
                            QString::fromStdString(s.currentsCompact[k])});
    }
    layout::setFittedColumn(equations, kEquationPoints);
    layout::setReadoutColumn(currents, kResultPoints);
    layout::setTextColour(warningLabel_, toQColor(s.warning.colour));
    layout::setFittedText(warningLabel_, QString::fromStdString(s.warning.text), kResultPoints);
    enterButton_->setText(qs(editor_.enterCaption()));
}

}  // namespace orrimax::circuits
