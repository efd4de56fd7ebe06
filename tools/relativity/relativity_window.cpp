#include "tools/relativity/relativity_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <variant>

#include "core/relativity/relativity_calc.h"
#include "core/relativity/speed_converters.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/window_registry.h"
#include "tools/relativity/relativity_layout.h"

namespace orrimax::relativity {
namespace {

const QRect kPagePanel(-1, -2, 646, 520);
const QString kNote = QStringLiteral(
    "Note: All given velocities are relative to an outside observer of the frames. A positive velocity indicates "
    "motion to the right, negative velocity indicates velocity to the left and no velocity indicates the frame is "
    "stationary.\r");

QString name(const char* n) { return QString::fromLatin1(n); }
QString name(std::string_view n) { return qs(n); }

// A group box placed by its window rectangle inside `parent`, whose own
// window rectangle starts at `parentOrigin`.
QGroupBox* groupBox(QWidget* parent, const char* objectName, const QString& caption, const QRect& window,
                    const QPoint& parentOrigin, double points) {
    auto* box = layout::make<QGroupBox>(parent, name(objectName), window.translated(-parentOrigin));
    box->setTitle(caption);
    layout::setFont(box, points);
    return box;
}

// A text field placed by its window rectangle inside a box at `boxOrigin`.
QLineEdit* textField(QWidget* box, const QString& objectName, const QRect& window, const QPoint& boxOrigin) {
    auto* f = layout::make<QLineEdit>(box, objectName, window.translated(-boxOrigin));
    layout::setFont(f, 12);
    return f;
}

// A field values are typed into: a long value is set smaller as it is typed
// (down to 9 px) and read from its sign once the field is left; with the
// caret at its end, -0.99999999999 c read "9999999999".
QLineEdit* typedField(QWidget* box, const QString& objectName, const QRect& window, const QPoint& boxOrigin) {
    QLineEdit* f = textField(box, objectName, window, boxOrigin);
    layout::fitTypedField(f, layout::font(12));
    return f;
}

// A converter's result, shown whole (never below 7 points, as the long
// results are): -3e9 m/s showed "10.0069" c with the caret at its end. The
// field keeps the typed fields' rule, so a result the keyboard passed
// through reads from its sign again once left: Tab into it put the caret at
// its end, and -1e20 c read "...626484314112.0" m/s.
QLineEdit* resultField(QWidget* box, const QString& objectName, const QRect& window, const QPoint& boxOrigin) {
    QLineEdit* f = textField(box, objectName, window, boxOrigin);
    layout::fitTypedField(f, layout::font(12), 7);
    return f;
}

QLabel* spotLabel(QWidget* box, const LabelSpot& spot, const QPoint& boxOrigin, double points, Qt::Alignment align) {
    return layout::label(box, name(spot.name), QString::fromUtf8(spot.text), spot.geometry.translated(-boxOrigin),
                         points, false, align | Qt::AlignVCenter);
}

}  // namespace

RelativityWindow::RelativityWindow(QWidget* parent) : ToolWindow(QStringLiteral("relativitywindow"), parent) {
    setWindowTitle(QStringLiteral("RurudaruzizeZO"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    setContentSize(kNarrowWidth, kWindowHeight);
    QWidget* c = content();

    // Never inside the content area; kept so that every control of the layout exists.
    auto* placard = layout::make<QFrame>(c, QStringLiteral("Placard1"), {-1, 601, 659, 64});
    placard->setFrameShape(QFrame::Panel);

    auto* panel = layout::make<QStackedWidget>(c, QStringLiteral("PagePanel2"), kPagePanel);
    auto* page = new QWidget(panel);
    page->setObjectName(QStringLiteral("PagePanel2Page1"));
    panel->addWidget(page);
    auto* emptyPage = new QWidget(panel);
    emptyPage->setObjectName(QStringLiteral("PagePanel2Page2"));
    panel->addWidget(emptyPage);
    panel->setCurrentIndex(0);

    buildConverters(c);
    buildResults(page);
    buildPlanes(page);
    auto* note = layout::label(page, QStringLiteral("StaticText2"), kNote, QRect(18, 207, 599, 26).translated(-kPagePanel.topLeft()),
                               10, false, Qt::AlignHCenter | Qt::AlignTop);
    note->setWordWrap(true);
    buildButtons(c);
    setTabOrder();
    setConvertersReachable(false);

    // Close Window closes and leaves the command unhandled; nothing else takes it up.
    bindMenu(QStringLiteral("FileCloseWindow"), [this](int) {
        close();
        return false;
    });
}

QLineEdit* RelativityWindow::field(const char* n) const { return fields_.value(name(n)); }

void RelativityWindow::buildPlanes(QWidget* page) {
    const QPoint pageOrigin = kPagePanel.topLeft();
    for (const PlaneBoxRow& plane : kPlaneBoxes) {
        QGroupBox* box = groupBox(page, plane.box, QString::fromUtf8(plane.caption), plane.geometry, pageOrigin, 12);
        const QPoint origin = plane.geometry.topLeft();
        for (const PlaneFieldRow& row : plane.fields) {
            QLineEdit* f = typedField(box, name(row.field), row.geometry, origin);
            QLabel* caption = spotLabel(box, row.caption, origin, 11, Qt::AlignRight);
            caption->setToolTip(QString::fromUtf8(row.tooltip));
            spotLabel(box, row.unit, origin, 11, Qt::AlignLeft);
            caption->setBuddy(f);
            layout::setAccessibleLabel(f, QStringLiteral("%1, %2 (%3)").arg(QString::fromUtf8(plane.caption),
                                                                            QString::fromUtf8(row.tooltip),
                                                                            QString::fromUtf8(row.unit.text)));
            connect(f, &QLineEdit::returnPressed, this, &RelativityWindow::calculate);
            fields_.insert(f->objectName(), f);
        }
    }
}

void RelativityWindow::buildResults(QWidget* page) {
    const QPoint pageOrigin = kPagePanel.topLeft();
    const GroupTexts prefixes = emptyGroupTexts();
    for (const ResultBoxRow& row : kResultBoxes) {
        const ObservationGroup* group = nullptr;
        for (const ObservationGroup& g : kObservationGroups)
            if (g.observer == row.observer && g.observed == row.observed) group = &g;
        if (!group) continue;
        QGroupBox* box = groupBox(page, row.box, qs(group->caption), row.geometry, pageOrigin, 11);
        const std::string_view labels[] = {group->speedLabel, group->lengthLabel, group->massLabel, group->timeLabel};
        const std::string* texts[] = {&prefixes.speed, &prefixes.length, &prefixes.mass, &prefixes.time};
        for (int i = 0; i < 4; ++i) {
            const QRect geometry(row.firstLabel + QPoint(0, i * kResultLabelStep), kResultLabelSize);
            QLabel* l = layout::label(box, name(labels[i]), qs(*texts[i]), geometry.translated(-row.geometry.topLeft()), 11);
            results_.insert(l->objectName(), l);
        }
    }
}

void RelativityWindow::buildConverters(QWidget* c) {
    const QLatin1String grey("background: rgb(230, 230, 230);");
    for (const ConverterRow& row : kConverters) {
        QGroupBox* box = groupBox(c, row.box, QString::fromUtf8(row.caption), row.geometry, {0, 0}, 12);
        const QPoint origin = row.geometry.topLeft();
        QLineEdit* input = typedField(box, name(row.input), row.inputGeometry, origin);
        spotLabel(box, row.inputUnit, origin, 12, Qt::AlignLeft);
        spotLabel(box, row.equals, origin, row.equalsPoints, Qt::AlignLeft);
        QLineEdit* result = resultField(box, name(row.result), row.resultGeometry, origin);
        result->setStyleSheet(grey);
        spotLabel(box, row.resultUnit, origin, 12, Qt::AlignLeft);
        layout::setAccessibleLabel(input, QStringLiteral("%1, speed in %2").arg(QString::fromUtf8(row.caption),
                                                                             QString::fromUtf8(row.inputUnit.text)));
        layout::setAccessibleLabel(result, QStringLiteral("%1, result in %2").arg(QString::fromUtf8(row.caption),
                                                                               QString::fromUtf8(row.resultUnit.text)));
        // Calculate is the window's default button, pressed by Return from every field.
        for (QLineEdit* f : {input, result}) connect(f, &QLineEdit::returnPressed, this, &RelativityWindow::calculate);
        fields_.insert(input->objectName(), input);
        fields_.insert(result->objectName(), result);
    }
    QLineEdit* msc = field("msc");
    QLineEdit* cms = field("cms");
    connect(msc, &QLineEdit::textChanged, this,
            [this](const QString& t) { field("cdisplay")->setText(qs(metresPerSecondToC(t.toStdString()))); });
    connect(cms, &QLineEdit::textChanged, this,
            [this](const QString& t) { field("msdisplay")->setText(qs(cToMetresPerSecond(t.toStdString()))); });
}

void RelativityWindow::buildButtons(QWidget* c) {
    auto button = [&](const char* objectName, const char* caption, const QRect& geometry) {
        auto* b = layout::make<QPushButton>(c, name(objectName), geometry);
        b->setText(QString::fromLatin1(caption));
        layout::setFont(b, 12);
        return b;
    };
    calculateButton_ = button("PushButton1", "Calculate", {262, 523, 120, 20});
    calculateButton_->setDefault(true);
    convertersButton_ = button("PushButton2", "Show Converters", {21, 523, 142, 20});
    moreInfoButton_ = button("PushButton3", "More Info", {469, 523, 146, 20});
    connect(calculateButton_, &QPushButton::clicked, this, &RelativityWindow::calculate);
    connect(convertersButton_, &QPushButton::clicked, this, &RelativityWindow::toggleConverters);
    connect(moreInfoButton_, &QPushButton::clicked, this,
            [] { WindowRegistry::instance().show(QStringLiteral("relativityhelp")); });
}

void RelativityWindow::setTabOrder() {
    // As laid out: each plane top to bottom, the planes left to right, the
    // converters at the right top to bottom, then the buttons along the foot.
    QList<QWidget*> chain;
    for (const PlaneBoxRow& plane : kPlaneBoxes)
        for (const PlaneFieldRow& row : plane.fields) chain << field(row.field);
    chain << field("msc") << field("cdisplay") << field("cms") << field("msdisplay") << convertersButton_
          << calculateButton_ << moreInfoButton_;
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    chain.first()->setFocus();  // the window opens in the first plane's velocity
}

void RelativityWindow::calculate() {
    PlaneInputs planes;
    for (std::size_t i = 0; i < kPlaneBoxes.size(); ++i) {
        const auto& f = kPlaneBoxes[i].fields;
        planes[i] = {field(f[0].field)->text().toStdString(), field(f[1].field)->text().toStdString(),
                     field(f[2].field)->text().toStdString(), field(f[3].field)->text().toStdString()};
    }
    const RelativityOutcome outcome = relativityMethod(planes);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        Services::get().message(this, qs(refusal->message));
        return;
    }
    const auto& groups = std::get<GroupResults>(outcome);
    for (std::size_t g = 0; g < kObservationGroups.size(); ++g) {
        const ObservationGroup& group = kObservationGroups[g];
        // Long numbers are set smaller rather than cut off at the label's
        // edge, and in exponent form where even the least size is too large.
        const GroupTexts& t = groups[g];
        layout::setReadoutText(results_.value(qs(group.speedLabel)), qs(t.speed), qs(t.speedCompact), 11, 7);
        layout::setReadoutText(results_.value(qs(group.lengthLabel)), qs(t.length), qs(t.lengthCompact), 11, 7);
        layout::setReadoutText(results_.value(qs(group.massLabel)), qs(t.mass), qs(t.massCompact), 11, 7);
        layout::setReadoutText(results_.value(qs(group.timeLabel)), qs(t.time), qs(t.timeCompact), 11, 7);
    }
}

void RelativityWindow::toggleConverters() {
    const bool widen = content()->width() == kNarrowWidth;
    setContentSize(widen ? kWideWidth : kNarrowWidth, kWindowHeight);
    convertersButton_->setText(widen ? QStringLiteral("Hide Converters") : QStringLiteral("Show Converters"));
    setConvertersReachable(widen);
    centreOnScreen();
}

// Converter fields beyond the window's edge take no keyboard focus.
void RelativityWindow::setConvertersReachable(bool reachable) {
    for (const ConverterRow& row : kConverters)
        for (const char* n : {row.input, row.result}) field(n)->setFocusPolicy(reachable ? Qt::StrongFocus : Qt::NoFocus);
}

void RelativityWindow::centreOnScreen() {
    // The window takes a new content size from its layout, which otherwise
    // resizes it only later: centred before that, the window was placed by
    // the width it had before the click.
    if (QLayout* l = layout()) l->activate();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void RelativityWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        centreOnScreen();
    }
    ToolWindow::showEvent(event);
}

}  // namespace orrimax::relativity
