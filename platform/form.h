#pragma once
// A window's controls as data and the builder that makes them: one row per
// control in creation order, with its kind, name, page, geometry in window
// coordinates (points; fonts as pixel sizes of the same number), text and
// look. Every control is a child of the window's content area, so a later
// row lies over an earlier one; a row on a page shows only while its page
// panel shows that page. The window kit's form: orbits and oscillations are built with it.
#include <QHash>
#include <QString>
#include <cstdint>
#include <span>

#include "core/colour/rgb.h"
#include "platform/control_set.h"

class QWidget;

namespace orrimax {

enum class FormKind : std::uint8_t {
    Label, TextField, PushButton, PopupMenu, ComboBox, GroupBox, Rectangle, RoundRectangle, Oval, Line,
    Slider, VerticalSlider, CheckBox, Picture, Custom
};

enum FormStyle : unsigned {
    kPlain = 0,
    kBold = 1u << 0,
    kCentre = 1u << 1,
    kRight = 1u << 2,
    kWrap = 1u << 3,
    kDisabled = 1u << 4,  // a text field the user cannot type into yet
    kHidden = 1u << 5,
    kDefault = 1u << 6,   // the window's default button: Return presses it
    kLink = 1u << 7,      // a label that acts on a click
    kChecked = 1u << 8,
    kFixedWidth = 1u << 9,  // a label that never grows to fit its text
    kNoBorder = 1u << 10,   // a shape without a border
};

struct FormRow {
    FormKind kind;
    const char* name;
    int panel;  // -1: on no page panel; otherwise the panel's number in the window
    int page;
    int x, y, w, h;
    const char* text;  // text, caption, a picture's name, or a slider's "min max value page-step"
    double points;     // font size; 0: the platform's default
    unsigned style = kPlain;
    Rgb colour{0, 0, 0};   // text colour, or the fill of a shape
    Rgb border{0, 0, 0};   // a shape's border
    const char* tip = nullptr;  // tooltip
};

// The controls of one window by name, and which page each panel shows.
class Form {
public:
    // Builds every row on `content`; Custom rows take the widget `custom`
    // makes for them.
    template <class MakeCustom>
    void build(QWidget* content, std::span<const FormRow> rows, MakeCustom custom) {
        for (const FormRow& row : rows) add(row, row.kind == FormKind::Custom ? custom(row) : create(row, content), content);
        pressDefaultOnReturn();
    }

    // The control of that name, or nullptr.
    QWidget* control(const QString& name) const { return controls_.find(name); }
    // A control the form always holds, as a W (see platform/control_set.h).
    template <class W> W* get(const char* name) const { return controls_.get<W>(QString::fromLatin1(name)); }
    const ControlSet& controls() const { return controls_; }

    // Shows `page` of page panel `panel`: its rows appear, the panel's other pages' rows hide.
    void showPage(int panel, int page);
    int page(int panel) const { return pages_.value(panel, 0); }

private:
    QWidget* create(const FormRow& row, QWidget* content);
    // Return in any text field of the window presses its default button.
    void pressDefaultOnReturn();
    void add(const FormRow& row, QWidget* w, QWidget* content);

    struct Placed {
        QWidget* widget;
        int panel, page;
        bool hidden;
    };
    ControlSet controls_;
    QList<Placed> placed_;
    QHash<int, int> pages_;
    QString defaultButton_;
};

}  // namespace orrimax
