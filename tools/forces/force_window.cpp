#include "tools/forces/force_window.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/colour.h"
#include "platform/field_entry.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/shape_widget.h"
#include "platform/text.h"
#include "platform/picture_canvas.h"
#include "tools/forces/situation_toolbar.h"

namespace orrimax::forces {
namespace {

const QColor kSelected(15, 127, 255);
const QColor kUnselected(128, 128, 128);
constexpr double kSystemPoints = 13;

// What a click on a help mark explains, for mass one and mass two.
const char* const kHelpTexts[2] = {
    "These are the net force expressions for mass one. Newton's Second Law states that the net force is equal to the "
    "product of mass and acceleration, that is, ΣF = ma. The equations on the left represent the net force expressions "
    "for both the x and y-directions",
    "These are the net force expressions for mass two. Newton's Second Law states that the net force is equal to the "
    "product of mass and acceleration, that is, ΣF = ma. The equations on the left represent the net force expressions "
    "for both the x and y-directions",
};

// Results break their lines with a carriage return; labels break on a newline.
QString labelText(std::string_view text) {
    QString t = qs(text);
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

std::string utf8(const QString& s) { return s.toStdString(); }

// Whether the word-wrapped `label` holds `text` at its font: no word wider
// than the label, and the lines the words wrap into within its height. A
// longer result is cut at the label's edge or its last line lost ("a = .00m/s²
// T = -3168902569787392.00 N" wrapped its unit onto a third line out of sight).
bool wrapsWithin(const QLabel* label, const QString& text) {
    const QFontMetrics m(label->font());
    const QRect room = label->contentsRect();
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& word : text.split(space, Qt::SkipEmptyParts))
        if (m.horizontalAdvance(word) > room.width()) return false;
    return m.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).height() <= room.height();
}

}  // namespace

ForceWindow::ForceWindow(QWidget* parent) : ToolWindow(QStringLiteral("fbdsim"), parent) {
    setWindowTitle(QStringLiteral("Free Body Diagram Situations"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    toolbar_ = new SituationToolbar(this);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    setContentSize(1026, 569);

    buildLeftPanel();
    buildDiagram();
    setKeyboardOrder();
    connectControls();
    bindMenus();

    model_.open();
    showAll();
}

// As laid out down the left panel, then the situation buttons: the window
// opens in the first input row, and Tab reaches every field before the buttons.
void ForceWindow::setKeyboardOrder() {
    QList<QWidget*> chain{friction_};
    for (const InputRowControls& row : rows_) chain << row.field;
    chain << slider_ << start_ << end_;
    for (QAction* situation : toolbar_->actions())
        if (QWidget* button = toolbar_->widgetForAction(situation); button && button->focusPolicy() & Qt::TabFocus)
            chain << button;
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
    rows_[0].field->setFocus();
}

void ForceWindow::connectControls() {
    connect(toolbar_, &SituationToolbar::buttonClicked, this, [this](const QString& caption) {
        // The buttons take the keyboard only by Tab: a click leaves it in the row it was in.
        const FieldRewrite rewrite(this);
        const QWidget* typing = focusWidget();
        model_.choose(utf8(caption));
        showAll();
        // A row the new situation hides would hand the keyboard down the
        // chain to the slider, where a caret key turns it and rewrites a row;
        // it goes to the row the sweep now drives, its text selected.
        for (const InputRowControls& row : rows_)
            if (row.field == typing && row.field->isHidden())
                enterField(rows_[static_cast<std::size_t>(model_.selectedRow())].field);
    });
    for (int i = 0; i < kRowCount; ++i) {
        QLineEdit* field = rows_[static_cast<std::size_t>(i)].field;
        connect(field, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            model_.editRow(i, utf8(text));
            showResults();
        });
        field->installEventFilter(this);
        // A long typed value is set smaller, and read from its sign once the field is left.
        layout::fitTypedField(field, layout::font(kSystemPoints));
    }
    connect(friction_, &QCheckBox::toggled, this, [this](bool on) {
        model_.setFriction(on);
        showAll();
    });
    connect(slider_, &QSlider::valueChanged, this, [this](int position) {
        // Turned by the wheel or stepped from the Select menu, the slider leaves
        // the keyboard in the row it was in ("10", a click on J, "4" gave 34
        // where J's m₁ is 3).
        const FieldRewrite rewrite(this);
        if (model_.sweep(position, SweepRange::fromTexts(utf8(start_->text()), utf8(end_->text())))) showRows();
        showResults();
    });
    for (QLineEdit* e : {start_, end_}) {
        layout::fitTypedField(e, layout::font(kSystemPoints));
        connect(e, &QLineEdit::textChanged, this, [this] {
            step_->setText(qs(stepText(SweepRange::fromTexts(utf8(start_->text()), utf8(end_->text())))));
        });
    }
    for (std::size_t k = 0; k < helpMarks_.size(); ++k) {
        PictureCanvas* mark = helpMarks_[k];
        connect(mark, &PictureCanvas::entered, this, [this, k] {
            hoveredMark_ = int(k);
            showHelpMarks();
        });
        connect(mark, &PictureCanvas::left, this, [this, k] {
            if (hoveredMark_ == int(k)) hoveredMark_ = -1;
            showHelpMarks();
        });
        connect(mark, &PictureCanvas::pressed, this,
                [this, k] { Services::get().message(this, QString::fromUtf8(kHelpTexts[k])); });
    }
}

void ForceWindow::bindMenus() {
    bindMenu(QStringLiteral("SelectIncrementSlider"), [this](int) {
        stepSlider(1);
        return true;
    });
    bindMenu(QStringLiteral("SelectDecrementSlider"), [this](int) {
        stepSlider(-1);
        return true;
    });
}

// The slider keeps to 0 .. 100: a step past either end changes nothing.
void ForceWindow::stepSlider(int by) { slider_->setValue(slider_->value() + by); }

bool ForceWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < kRowCount; ++i) {
            if (watched == rows_[static_cast<std::size_t>(i)].field && model_.selectRow(i)) showSelection();
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void ForceWindow::showAll() {
    layout::setFittedText(title_, qs(model_.title()), 16);
    scene_->setPicture(qs(model_.scene()));
    for (std::size_t k = 0; k < equations_.size(); ++k)
        layout::setFittedText(equations_[k], qs(model_.equation(static_cast<EquationLabel>(k))), 17, 12);
    {
        const QSignalBlocker block(friction_);
        friction_->setChecked(model_.friction());
    }
    showRows();
    showSelection();
    showResults();
    showHelpMarks();
}

void ForceWindow::showRows() {
    for (int i = 0; i < kRowCount; ++i) {
        InputRowControls& row = rows_[static_cast<std::size_t>(i)];
        const bool shown = model_.rowShown(i);
        for (QWidget* w : {static_cast<QWidget*>(row.field), static_cast<QWidget*>(row.unit),
                           static_cast<QWidget*>(row.name), static_cast<QWidget*>(row.marker)})
            w->setVisible(shown);
        if (shown) {
            layout::setFittedText(row.name, qs(model_.rowName(i)), kSystemPoints);
            layout::setFittedText(row.unit, qs(model_.rowUnit(i)), kSystemPoints);
        }
        layout::setAccessibleLabel(row.field, shown ? row.name->text() : QStringLiteral("Input row %1").arg(i + 1));
        const QString text = qs(model_.rowText(i));
        if (row.field->text() != text) {
            const QSignalBlocker block(row.field);
            row.field->setText(text);
            // A long written value (a swept one) is set smaller, and shown
            // from its sign and first digit where even that cannot hold it:
            // with the caret at its end, -1.222222e+15 N showed only its last digits.
            layout::fitFieldText(row.field, layout::font(kSystemPoints), layout::kLeastFieldPixels);
        }
    }
}

void ForceWindow::showSelection() {
    for (int i = 0; i < kRowCount; ++i)
        rows_[static_cast<std::size_t>(i)].marker->setFill(i == model_.selectedRow() ? kSelected : kUnselected);
    rangeBox_->setTitle(qs(model_.rangeCaption()));
    for (QLabel* unit : {unitStart_, unitEnd_}) layout::setFittedText(unit, qs(model_.rangeUnit()), kSystemPoints);
}

void ForceWindow::showResults() {
    const StyleLook look = lookOf(model_.mainStyle());
    layout::setFont(main_, look.points);
    layout::setTextColour(main_, toQColor(look.colour));
    const QString fixed = labelText(model_.mainText());
    main_->setText(wrapsWithin(main_, fixed) ? fixed : labelText(model_.compactMainText()));
    // The further lines stand one under another and keep one size.
    std::array<layout::ReadoutLine, 3> lines;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const int i = static_cast<int>(k);
        lines[k] = {lines_[k], qs(model_.line(i)), qs(model_.compactLine(i))};
    }
    layout::setReadoutColumn(lines, kSystemPoints, 9);
}

// Only the mark under the pointer turns orange.
void ForceWindow::showHelpMarks() {
    for (std::size_t k = 0; k < helpMarks_.size(); ++k)
        helpMarks_[k]->setPicture(int(k) == hoveredMark_ ? QStringLiteral("orange_questionmark144")
                                                         : QStringLiteral("gray_questionmark144"));
}

}  // namespace orrimax::forces
