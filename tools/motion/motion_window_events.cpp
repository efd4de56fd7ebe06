// The motion window's reactions: typed and stepped initial conditions, the
// tracer under the pointer, the zoom sliders, and the graphs redrawn or the
// tables rebuilt after each change.
#include "tools/motion/motion_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>

#include "core/motion/tracer_readout.h"
#include "platform/field_entry.h"
#include "platform/graph_canvas.h"
#include "platform/layout.h"
#include "platform/striped_delegate.h"
#include "platform/text.h"
#include "tools/motion/motion_table_model.h"
#include "tools/motion/motion_window_layout.h"

namespace orrimax::motion {
namespace {

QColor signColour(Sign s, const QColor& previous) {
    if (s == Sign::Positive) return Qt::black;
    if (s == Sign::Negative) return QColor(255, 0, 0);
    return previous;  // exactly 0 keeps the colour it had
}

constexpr double kLeastPoints = 9;

void writeReadout(QLabel* l, const std::string& fixed, const std::string& compact) {
    layout::setReadoutText(l, qs(fixed), qs(compact), 14, kLeastPoints);
}

}  // namespace

const draw::Picture* MotionWindow::picture(Graph g) const {
    return pictures_ ? &(*pictures_)[static_cast<std::size_t>(g)] : nullptr;
}

void MotionWindow::inputTyped(Input which, const QString& text) {
    setInput(motion_, which, text.toStdString());
    redraw();
}

void MotionWindow::stepped(Input which, double delta) {
    const std::string text = stepInput(motion_, which, delta);
    redraw();
    const InputRow& row = inputRows()[static_cast<std::size_t>(which)];
    auto* field = controls_.get<QLineEdit>(QString::fromLatin1(row.field));
    // Fitted by the field's own rule as the text changes: with the caret at
    // its end, a velocity of -1e15 stepped up showed only its last nines.
    // With the keyboard still in the field, the stepped value is selected:
    // the number typed next replaces it ("5", ">", "0" is 0, not 60).
    const FieldRewrite rewrite(this);
    field->setText(qs(text));
}

void MotionWindow::traced(int x) {
    settings_.pointerX = x;
    const TracerReadout r = readTracer(motion_, x, settings_.width);
    struct Value {
        const char* label;
        const std::string& text;
        const std::string& compact;
        Sign sign;
    };
    for (const Value& v : {Value{"accelerationtext", r.acceleration, r.accelerationCompact, r.accelerationSign},
                           Value{"velocitytext", r.velocity, r.velocityCompact, r.velocitySign},
                           Value{"positiontext", r.position, r.positionCompact, r.positionSign}}) {
        auto* l = controls_.get<QLabel>(QString::fromLatin1(v.label));
        layout::setTextColour(l, signColour(v.sign, l->palette().color(QPalette::WindowText)));
        writeReadout(l, v.text, v.compact);
    }
    for (const char* name : {"time1", "time2", "time3"})
        writeReadout(controls_.get<QLabel>(QString::fromLatin1(name)), r.time, r.timeCompact);
    redraw();
}

void MotionWindow::zoomed(Graph g, int value) {
    const float z = zoomFactor(value);
    settings_.zoom[static_cast<std::size_t>(g)] = z;
    redraw();
    // Set smaller where it is wider than its label: "= 1000%" lost its "%".
    layout::setFittedText(controls_.get<QLabel>(QString::fromLatin1(kColumns[static_cast<std::size_t>(g)].zoomLabel)),
                          qs(zoomLabel(z)), 11, kLeastPoints);
}

void MotionWindow::redraw() {
    if (tabs_->currentIndex() != 0) {
        rebuildTables();
        return;
    }
    pictures_ = buildGraphs(motion_, settings_);
    for (GraphCanvas* c : canvases_) c->update();
}

void MotionWindow::rebuildTables() {
    const auto* step = controls_.get<QLineEdit>(QStringLiteral("timewidthfield"));
    tableModel_->setTable(buildTable(motion_, step->text().toStdString()));
    // The note of a cut table reads across the row.
    auto* list = controls_.get<QTableView>(QStringLiteral("motionlist"));
    list->clearSpans();
    if (const int r = tableModel_->noteRow(); r >= 0) list->setSpan(r, 0, 1, tableModel_->columnCount());
    showChosenRow(false);
}

void MotionWindow::showChosenRow(bool magnitude) {
    const auto* field = controls_.get<QLineEdit>(QStringLiteral("customtime"));
    const MotionRow row = chosenRow(motion_, field->text().toStdString(), magnitude);
    const MotionRow compact = chosenRow(motion_, field->text().toStdString(), magnitude, kCompactValueMask);
    chosen_->setRowCount(1);
    const std::string* cells[] = {&row.time, &row.position, &row.velocity, &row.acceleration};
    const std::string* compactCells[] = {&compact.time, &compact.position, &compact.velocity, &compact.acceleration};
    for (int i = 0; i < 4; ++i) {
        auto* item = new QTableWidgetItem(qs(*cells[i]));
        item->setData(CompactTextDelegate::kCompactTextRole, qs(*compactCells[i]));
        chosen_->setItem(0, i, item);
    }
}

}  // namespace orrimax::motion
