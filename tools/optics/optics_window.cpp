#include "tools/optics/optics_window.h"

#include <QComboBox>
#include <QFontMetrics>
#include <algorithm>
#include <initializer_list>
#include <vector>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QAbstractItemView>

#include "core/optics/media.h"
#include "platform/colour.h"
#include "platform/field_entry.h"
#include "platform/layout.h"
#include "platform/graph_canvas.h"
#include "platform/shape_widget.h"
#include "platform/text.h"
#include "tools/optics/optics_layout.h"

namespace orrimax::optics {

namespace {

constexpr int kWidth = 819;
constexpr int kHeight = 366;
constexpr const char* kMoreInfo = "More Info";
constexpr const char* kShowGraph = "Show Graph";

// The two medium rows: pop-up, index field and index slider.
struct Side {
    const char* popup;
    const char* field;
    const char* slider;
    int sliderValue;
    const char* spoken;  // the slider's name for screen readers
};
constexpr Side kSides[] = {{"PopupMenu1", "refrac1", "Slider4", 100, "Index of refraction, medium 1"},
                           {"PopupMenu2", "refrac2", "Slider5", 200, "Index of refraction, medium 2"}};
constexpr int kIndexSliderMin = 100;
constexpr int kIndexSliderMax = 300;

// The result labels and the text each shows.
struct ResultLabel {
    const char* name;
    std::string RefractionTexts::*text;
    std::string RefractionTexts::*compact = nullptr;  // the text in exponent form, where it has one
};
constexpr ResultLabel kResults[] = {
    {"StaticText16", &RefractionTexts::incidence},
    {"StaticText17", &RefractionTexts::index1},
    {"StaticText18", &RefractionTexts::index2},
    {"StaticText22", &RefractionTexts::refraction},
    {"StaticText23", &RefractionTexts::critical},
    {"StaticText24", &RefractionTexts::polarising},
    {"StaticText26", &RefractionTexts::speed1, &RefractionTexts::speed1Compact},
    {"StaticText27", &RefractionTexts::speed2, &RefractionTexts::speed2Compact},
};

// Columns of the results box, each set at one size: the largest, up to the
// layout's, at which every text of the column fits its label. The values
// are measured with the longest fixed text they can show; a longer one (an
// angle of refraction in exponent form, from a tiny first index) sets the
// whole column smaller while it is shown.
struct Column {
    std::initializer_list<const char*> labels;
    const char* longest;  // nullptr: the labels' own texts
};
const Column kColumns[] = {
    {{"StaticText15", "StaticText19", "StaticText20", "StaticText21", "StaticText25"}, nullptr},
    {{"StaticText16", "StaticText17", "StaticText18", "StaticText22", "StaticText23", "StaticText24", "StaticText26",
      "StaticText27"},
     "\u03B8r: -48.59037789072914\u00BA"},
    {{"StaticText6", "StaticText7", "StaticText8"}, nullptr},
};
constexpr int kSmallestPixels = 8;
constexpr std::size_t kValueColumn = 1;

std::vector<QLabel*> columnLabels(const Column& column, const ControlSet& controls) {
    std::vector<QLabel*> labels;
    for (const char* name : column.labels) labels.push_back(controls.get<QLabel>(QString::fromLatin1(name)));
    return labels;
}

int fitColumn(const std::vector<QLabel*>& labels, const QString& longest) {
    int pixels = 1000;
    for (QLabel* l : labels) {
        const QString text = longest.isEmpty() ? l->text() : longest;
        const int room = l->contentsRect().width();
        const QFont f = layout::shrunkFont(l->font(), kSmallestPixels, [&](const QFont& candidate) {
            return QFontMetrics(candidate).horizontalAdvance(text) <= room;
        });
        pixels = std::min(pixels, f.pixelSize());
    }
    for (QLabel* l : labels) {
        QFont f = l->font();
        f.setPixelSize(pixels);
        l->setFont(f);
    }
    return pixels;
}

// The chosen row's text whole in its pop-up: at the size its rows are
// listed at (the layout's), or set smaller where a long medium name would
// lose its index at the right.
void showWhole(QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const int room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 2;
    const QString text = combo->currentText();
    const QFont f = layout::shrunkFont(combo->view()->font(), kSmallestPixels, [&](const QFont& candidate) {
        return QFontMetrics(candidate).horizontalAdvance(text) <= room;
    });
    if (combo->font() != f) combo->setFont(f);
}

Qt::Alignment alignmentOf(unsigned style) {
    const Qt::Alignment vertical = (style & kWrap) ? Qt::AlignTop : Qt::AlignVCenter;
    if (style & kCentre) return Qt::AlignHCenter | vertical;
    if (style & kRight) return Qt::AlignRight | vertical;
    return Qt::AlignLeft | vertical;
}

}  // namespace

OpticsWindow::OpticsWindow(QWidget* parent) : ToolWindow(QStringLiteral("optics"), parent) {
    setWindowTitle(QStringLiteral("Optics"));
    setContentSize(kWidth, kHeight);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);

    for (const ControlRow& row : kControls) {
        QWidget* parentWidget = content();
        switch (row.home) {
            case Home::Window: break;
            case Home::Inputs: parentWidget = controls_.at(QStringLiteral("GroupBox1")); break;
            case Home::Results: parentWidget = controls_.at(QStringLiteral("GroupBox2")); break;
            case Home::DiagramPage: parentWidget = pages_->widget(0); break;
            case Home::InfoPage: parentWidget = pages_->widget(1); break;
        }
        QWidget* w = create(row, parentWidget);
        w->setObjectName(QString::fromLatin1(row.name));
        const QPoint origin = parentWidget == content() ? QPoint() : parentWidget->mapTo(content(), QPoint());
        w->setGeometry(QRect(QPoint(row.x, row.y) - origin, QSize(row.w, row.h)));
        w->raise();
        controls_.add(w->objectName(), w);
    }
    controls_.setTabChain(kTabOrder);
    field("refrac1")->setFocus();  // the window opens ready for medium one's index
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
        const Column& column = kColumns[c];
        const int pixels =
            fitColumn(columnLabels(column, controls_), column.longest ? QString::fromUtf8(column.longest) : QString());
        if (c == kValueColumn) valuePixels_ = pixels;
    }
    layout::pair(label("StaticText3"), field("refrac1"));
    layout::pair(label("StaticText9"), field("refrac2"));
    layout::pair(label("StaticText13"), field("mainangle"));
    popup(0)->setAccessibleName(QStringLiteral("Medium One"));
    popup(1)->setAccessibleName(QStringLiteral("Medium Two"));
    angleSlider_->setAccessibleName(QStringLiteral("Incident Angle"));

    // The caption under the incident-angle slider shows the angle the window
    // opens with, as every later change of the angle writes it.
    showAngleCaption(field("mainangle")->text());

    // Every layout value is in place before the handlers are attached; the
    // window then opens with one computation.
    connectControls();
    recompute();
}

QWidget* OpticsWindow::create(const ControlRow& row, QWidget* parent) {
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
        case Kind::GroupBox: return new QGroupBox(parent);
        case Kind::Label: {
            QLabel* l = layout::label(parent, QString(), text, QRect(), row.points, row.style & kBold,
                                      alignmentOf(row.style));
            l->setWordWrap(row.style & kWrap);
            layout::setTextColour(l, toQColor(row.colour));
            return l;
        }
        case Kind::Field: {
            auto* e = new QLineEdit(text, parent);
            layout::setFont(e, row.points);
            // A long typed index or angle is set smaller as it is typed and
            // read from its sign once the field is left: with the caret at
            // its end, -1.234567890123 read "234567890123".
            layout::fitTypedField(e, layout::font(row.points));
            return e;
        }
        case Kind::Popup: {
            auto* combo = new QComboBox(parent);
            layout::setFont(combo, row.points);
            layout::setFont(combo->view(), row.points);  // the list keeps its size when the shown row is set smaller
            for (const Medium& m : media()) combo->addItem(qs(m.listText));
            combo->setCurrentIndex(-1);
            return combo;
        }
        case Kind::Slider: {
            auto* s = new QSlider(parent);
            s->setTracking(true);
            s->setTickPosition(QSlider::NoTicks);
            if (QLatin1String(row.name) == QLatin1String("Slider1")) {
                s->setOrientation(Qt::Vertical);
                s->setRange(0, kAngleSliderMax);
                s->setValue(45);
                s->setSingleStep(1);
                s->setPageStep(180);
                angleSlider_ = s;
            } else {
                s->setOrientation(Qt::Horizontal);
                s->setRange(kIndexSliderMin, kIndexSliderMax);
                for (const Side& side : kSides)
                    if (QLatin1String(row.name) == QLatin1String(side.slider)) {
                        s->setValue(side.sliderValue);
                        layout::setAccessibleLabel(s, QString::fromUtf8(side.spoken));
                    }
                // The layout gives no steps; one hundredth of an index per arrow key.
                s->setSingleStep(1);
                s->setPageStep(10);
            }
            return s;
        }
        case Kind::Button: {
            auto* b = new QPushButton(text, parent);
            layout::setFont(b, row.points);
            b->setAutoDefault(false);
            pageButton_ = b;
            return b;
        }
        case Kind::Pages: {
            pages_ = new QStackedWidget(parent);
            pages_->addWidget(new QWidget(pages_));
            pages_->addWidget(new QWidget(pages_));
            pages_->setCurrentIndex(0);
            return pages_;
        }
        case Kind::Canvas: {
            auto* canvas = new GraphCanvas([this] { return diagramDrawn_ ? &diagram_ : nullptr; }, parent, CanvasLook::rounded());
            return canvas;
        }
        case Kind::Line: {
            auto* shape = new ShapeWidget(ShapeWidget::Kind::Rect, parent);
            shape->setFill(toQColor(row.colour));
            return shape;
        }
        case Kind::Band: {
            auto* band = new ShapeWidget(ShapeWidget::Kind::RoundRect, parent);
            band->setFill(toQColor(row.colour));
            band->setCornerRadius(8);
            return band;
        }
    }
    return new QWidget(parent);
}

void OpticsWindow::connectControls() {
    for (int side = 0; side < 2; ++side) {
        connect(popup(side), &QComboBox::currentIndexChanged, this, [this, side](int row) { mediumChosen(side, row); });
        connect(indexField(side), &QLineEdit::textChanged, this, [this, side] { indexTyped(side); });
        connect(controls_.get<QSlider>(QString::fromLatin1(kSides[side].slider)), &QSlider::valueChanged, this,
                [this, side](int position) { indexSlid(side, position); });
    }
    connect(field("mainangle"), &QLineEdit::textChanged, this, &OpticsWindow::angleTyped);
    connect(angleSlider_, &QSlider::valueChanged, this, &OpticsWindow::angleSlid);
    connect(pageButton_, &QPushButton::clicked, this, &OpticsWindow::switchPage);
}

void OpticsWindow::mediumChosen(int side, int row) {
    // "Custom" and no selection write nothing; the medium's own write is no typed index.
    if (const auto text = indexTextForRow(row)) {
        const QSignalBlocker quiet(indexField(side));
        indexField(side)->setText(qs(*text));
        layout::refitTypedField(indexField(side));
    }
    showWhole(popup(side));
    recompute();
}

void OpticsWindow::indexTyped(int side) {
    recompute();
    const QSignalBlocker quiet(popup(side));
    popup(side)->setCurrentIndex(customRow());
    showWhole(popup(side));
}

void OpticsWindow::indexSlid(int side, int position) {
    // Turned by the wheel, the slider leaves the keyboard in the field it
    // writes: the index written there is selected.
    const FieldRewrite rewrite(this);
    {
        const QSignalBlocker quiet(indexField(side));
        indexField(side)->setText(QString::fromStdString(indexForSlider(position)));
        layout::refitTypedField(indexField(side));
    }
    indexTyped(side);
}

void OpticsWindow::angleTyped(const QString& text) {
    {
        // The slider follows the typed angle without writing the field back;
        // a position beyond its range is held at the nearer end.
        const QSignalBlocker quiet(angleSlider_);
        angleSlider_->setValue(sliderForAngle(text.toStdString()));
    }
    showAngleCaption(text);
    recompute();
}

// Set smaller where a typed angle is wider than the narrow caption under the
// slider, rather than cut at both ends.
void OpticsWindow::showAngleCaption(const QString& angle) {
    layout::setFittedText(label("StaticText4"), QString::fromStdString(angleCaption(angle.toStdString())),
                          kAngleCaptionPoints);
}

void OpticsWindow::angleSlid(int value) {
    const FieldRewrite rewrite(this);  // turned by the wheel, as above
    if (value >= 0 && value <= kAngleSliderMax) {
        const QString angle = QString::fromStdString(angleForSlider(value));
        showAngleCaption(angle);
        const QSignalBlocker quiet(field("mainangle"));
        field("mainangle")->setText(angle);
        layout::refitTypedField(field("mainangle"));
    }
    recompute();
}

void OpticsWindow::switchPage() {
    const bool toInfo = pages_->currentIndex() == 0;
    pages_->setCurrentIndex(toInfo ? 1 : 0);
    pageButton_->setText(QString::fromLatin1(toInfo ? kShowGraph : kMoreInfo));
}

void OpticsWindow::recompute() {
    const std::string n1Text = indexField(0)->text().toStdString();
    const std::string n2Text = indexField(1)->text().toStdString();
    const int v = angleSlider_->value();
    refraction_ = refractTyped(n1Text, n2Text, v);
    const RefractionTexts texts = resultTexts(refraction_, field("mainangle")->text().toStdString(), n1Text, n2Text);
    for (const ResultLabel& r : kResults) {
        QLabel* l = label(r.name);
        if (!r.compact) {
            l->setText(qs(texts.*r.text));
            continue;
        }
        // At the column's size: a speed too long for it shows in exponent form.
        layout::setReadoutText(l, qs(texts.*r.text), qs(texts.*r.compact), valuePixels_, valuePixels_);
    }
    // The values at the column's size, or all smaller while one is longer
    // than any fixed text ("θr: -3.33316410401098e-301º" lost its exponent's
    // last digit at the edge).
    std::vector<layout::FittedLine> values;
    for (QLabel* l : columnLabels(kColumns[kValueColumn], controls_)) values.push_back({l, l->text()});
    layout::setFittedColumn(values, valuePixels_, kSmallestPixels);
    diagram_ = rayDiagram(refraction_, v);
    diagramDrawn_ = true;
    control(QStringLiteral("opticsgraph"))->update();
}

QLineEdit* OpticsWindow::field(const char* name) const {
    return controls_.get<QLineEdit>(QString::fromLatin1(name));
}
QLabel* OpticsWindow::label(const char* name) const { return controls_.get<QLabel>(QString::fromLatin1(name)); }
QComboBox* OpticsWindow::popup(int side) const {
    return controls_.get<QComboBox>(QString::fromLatin1(kSides[side].popup));
}
QLineEdit* OpticsWindow::indexField(int side) const { return field(kSides[side].field); }

}  // namespace orrimax::optics
