#pragma once
// Keyboard paths of the formula window: topic list -> equation list -> value
// fields and back. The lists take every key themselves; the value fields take
// only the keys that move the focus.
namespace orrimax::formula {

enum class NavKey { Left, Right, Up, Down, Return, Enter, Other };

// Where the keyboard focus goes after a key.
enum class FocusTarget { Stay, TopicList, EquationList, Field };

struct KeyOutcome {
    bool handled = false;            // the control does not see the key
    FocusTarget focus = FocusTarget::Stay;
    int focusRow = -1;               // the field given the focus
    int selectAllRow = -1;           // the field whose text is then selected: the one entered, as
                                     // only the focused field shows a selection
};

}  // namespace orrimax::formula
