#pragma once
// The projectile window's named controls that both its entry handling and its
// rendering reach: the fields of the table pages and the four motion lists.
#include "core/projectile/simulator_model.h"

namespace orrimax::projectile {

// The fields of the table pages.
struct TableFieldBinding {
    const char* name;
    TableField field;
};
inline constexpr TableFieldBinding kTableFields[] = {
    {"iincrementsizetime", TableField::IdealStep},
    {"listboxtime", TableField::IdealTime},
    {"incrementsize2", TableField::DragStep},
    {"dragtimeenter", TableField::DragTime},
};

// The four lists and what each shows.
struct ListBinding {
    const char* name;
    MotionList list;
};
inline constexpr ListBinding kLists[] = {
    {"ListBox1", MotionList::Ideal},
    {"ListBox2", MotionList::IdealAtTime},
    {"ListBox3", MotionList::Drag},
    {"ListBox4", MotionList::DragAtTime},
};

}  // namespace orrimax::projectile
