#pragma once
// Typing replaces what a field held when the user arrives at it by the
// keyboard. A field entered by a key (Tab, or a window's own Return, Enter
// or arrow step) or by a window's own Next step selects its whole text, so
// the next keystroke starts a new value instead of appending to the old one
// ("20", Return, "30" must give 30, not "030"). So does the field that holds
// the focus of a window a command opens or brings back to the front. The
// selection runs from the text's end back to its start, so the caret stands
// at the start and a value wider than the field shows its sign and first
// digits. A field entered by a mouse click keeps the caret where the click put it, and
// one that regains focus because the user went back to its window keeps its
// selection.
#include <QLineEdit>
#include <QPointer>
#include <QString>

class QCoreApplication;
class QObject;
class QWidget;

namespace orrimax {

// A control that edits text and so owns its keys (Return, its line-editing
// bindings): a line edit, a text edit, a spin box, or an editable combo box,
// which holds the focus itself and hands its keys to its line edit.
bool editsText(const QObject* o);

// Installs the rule above for every line edit of the application.
void selectFieldsEnteredByKeyboard(QCoreApplication* application);

// A window's own step into `field` (Next, Return): focus and its whole text
// selected with the caret at its start (a long value shows its sign and first
// digits), also when the focus was in that field already and the step only
// changed what it shows.
void enterField(QLineEdit* field);

// Held across a window's own step that may write over the field the
// keyboard is in (Return pressing Calculate, a slider turned by the wheel, a
// menu command, a click on a control that takes no focus): where the step
// changed that field's text and the keyboard is still there, the new text is
// selected (enterField), so the next number typed replaces it rather than
// joining it ("0.5", Return, Calculate writes ".8660", "0.9" must not give
// ".86600.9"). A field whose text the step kept keeps its caret.
class FieldRewrite {
public:
    // `inWindow`: any widget of the window whose focused field is watched.
    explicit FieldRewrite(const QWidget* inWindow);
    ~FieldRewrite();
    FieldRewrite(const FieldRewrite&) = delete;
    FieldRewrite& operator=(const FieldRewrite&) = delete;

private:
    QPointer<QLineEdit> field_;
    QString typed_;
};

// `window` was opened or brought to the front by a command: the field that
// holds its focus now, or takes it when the window next becomes active,
// has its whole text selected.
void selectFieldOnArrival(QWidget* window);

}  // namespace orrimax
