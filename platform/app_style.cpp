#include "platform/app_style.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include "platform/toolbar_look.h"

namespace orrimax {

namespace {

constexpr qreal kPushButtonRadius = 2;  // Fusion's push button corners

// An icon that asks its style for the real icon on the first request for
// pixels or sizes, and answers every request from that icon from then on.
class ReadWhenDrawnEngine : public QIconEngine {
public:
    ReadWhenDrawnEngine(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option)
        : style_(style), which_(which), hasOption_(option != nullptr) {
        if (option) option_ = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // `size` is in device pixels.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Not null: the style has an icon for it (asking would read it).
    bool isNull() override { return read_ ? icon_.isNull() : false; }
    QString key() const override { return QStringLiteral("orrimax.readWhenDrawn"); }
    QIconEngine* clone() const override { return new ReadWhenDrawnEngine(*this); }

private:
    ReadWhenDrawnEngine(const ReadWhenDrawnEngine&) = default;

    const QIcon& icon() {
        if (!read_) {
            read_ = true;
            if (style_) icon_ = style_->standardIcon(which_, hasOption_ ? &option_ : nullptr);
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    bool hasOption_;
    QStyleOption option_;  // of these icons the style reads only the direction
    bool read_ = false;
    QIcon icon_;
};

constexpr char kRingShown[] = "orrimaxKeyboardFocusRing";

// A list or table whose look carries a focus ring.
bool isRingedView(const QWidget* widget) {
    return qobject_cast<const QAbstractItemView*>(widget) && widget->property(kRingShown).toBool();
}

constexpr char kRingName[] = "keyboardFocusRing";

// The keyboard-focus ring of a view, laid over its frame, rows and scroll
// bars: a view's rows are drawn by a viewport above the frame the style
// draws. Clicks go through it to the view below.
class ViewFocusRing : public QWidget {
public:
    static constexpr int kWidth = 2;  // the ring's, as drawKeyboardFocusRing draws it

    explicit ViewFocusRing(QWidget* view) : QWidget(view), view_(view) {
        setObjectName(QString::fromLatin1(kRingName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    // Covers the view and shows while the view has the focus; the ring is
    // drawn only while that focus came from the keyboard.
    void follow() {
        if (geometry() != view_->rect()) {
            setGeometry(view_->rect());
            const QRect inner = rect().adjusted(kWidth, kWidth, -kWidth, -kWidth);
            setMask(QRegion(rect()).subtracted(QRegion(inner)));
        }
        if (view_->hasFocus() && isRingedView(view_)) {
            raise();
            show();
            update();
        } else {
            hide();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(view_);
        option.rect = rect();
        drawKeyboardFocusRing(option, &painter, 0);
    }

private:
    QWidget* view_;
};

ViewFocusRing* ringOf(QWidget* view) {
    // By its name: the ring class has no meta-object of its own to find it by.
    return dynamic_cast<ViewFocusRing*>(
        view->findChild<QWidget*>(QString::fromLatin1(kRingName), Qt::FindDirectChildrenOnly));
}

}  // namespace

void showKeyboardFocusRing(QAbstractItemView* view) { view->setProperty(kRingShown, true); }

AppStyle::AppStyle(QStyle* base) : QProxyStyle(base) {}

bool AppStyle::readWhenDrawn(StandardPixmap which) {
    return which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
}

QIcon AppStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    // These icons depend on nothing but the option's (or else the
    // application's) layout direction, so the icon read later with the same
    // option is the one asked for now; the widget need not outlive the call.
    if (readWhenDrawn(which) && baseStyle()) return QIcon(new ReadWhenDrawnEngine(baseStyle(), which, option));
    return QProxyStyle::standardIcon(which, option, widget);
}

int AppStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (const ToolbarLook* look = toolbarLookOf(widget)) {
        switch (metric) {
        case PM_ToolBarItemSpacing: return look->spacing;
        case PM_ToolBarFrameWidth: return look->padding;
        case PM_ToolBarItemMargin: return 0;
        default: break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                 const QWidget* widget) const {
    if (type == CT_ToolButton)
        if (const ToolbarLook* look = buttonLookOf(widget)) return lookButtonSize(*look, contents);
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const {
    if (control == CC_ToolButton)
        if (const ToolbarLook* look = buttonLookOf(widget))
            if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option))
                return drawLookButton(*look, this, *button, painter, widget);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButtonBevel) drawKeyboardFocusRing(*option, painter, kPushButtonRadius);
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void AppStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QAbstractItemView*>(widget)) widget->installEventFilter(this);
}

void AppStyle::unpolish(QWidget* widget) {
    if (qobject_cast<QAbstractItemView*>(widget)) {
        widget->removeEventFilter(this);
        delete ringOf(widget);
    }
    QProxyStyle::unpolish(widget);
}

bool AppStyle::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Resize:
        if (auto* view = qobject_cast<QAbstractItemView*>(watched); view && isRingedView(view)) {
            ViewFocusRing* ring = ringOf(view);
            // A pop-up's list (a combo box's) has the focus whenever it is open.
            if (!ring && event->type() == QEvent::FocusIn && view->window()->windowType() != Qt::Popup)
                ring = new ViewFocusRing(view);
            if (ring) ring->follow();
        }
        break;
    default: break;
    }
    return QProxyStyle::eventFilter(watched, event);
}

}  // namespace orrimax
