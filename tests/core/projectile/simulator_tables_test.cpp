// The simulator's motion tables: their rows, and the table pages following
// the launch shown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/projectile/simulator_model.h"
#include "tests/core/projectile/simulator_fixture.h"

namespace orrimax::projectile {
namespace {

using testing::F;
using testing::L;
using testing::Opened;

TEST_F(Opened, MotionTablesAndRows) {
    model.chooseSegment(1);
    const auto& ideal = model.listRows(MotionList::Ideal);
    ASSERT_EQ(ideal.size(), 49u);  // 46 steps and the landing between two empty rows
    EXPECT_EQ(ideal[1].cells[0], "0.05");
    EXPECT_EQ(ideal[47].cells[0], "2.333");  // the landing, at the landing height
    EXPECT_EQ(ideal[47].cells[5], "0.0");
    model.editTableField(TableField::IdealTime, "1");
    ASSERT_EQ(model.listRows(MotionList::IdealAtTime).size(), 1u);
    EXPECT_EQ(model.listRows(MotionList::IdealAtTime)[0].cells[1], "-28.998");

    // The drag table switches drag on, with a word to the user.
    model.generateDragTable();
    EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kDragEnabledMessage}));
    EXPECT_TRUE(model.dragOn());
    EXPECT_EQ(model.listRows(MotionList::Drag).size(), 49u);
    EXPECT_EQ(model.listRows(MotionList::Drag)[48].cells[0], "2.353");

    // A step that would need more than 1000 rows: the rows stop at 1000, the
    // user is told and the table's last row says where it stops; the step
    // stays as typed.
    model.editTableField(TableField::DragStep, "0.0001");
    model.generateDragTable();
    EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kMaxRowsMessage}));
    EXPECT_EQ(model.listRows(MotionList::Drag).size(), kMaxTableRows + 2);
    EXPECT_TRUE(isNoteRow(model.listRows(MotionList::Drag).back().cells));
    EXPECT_EQ(model.tableFieldText(TableField::DragStep), "0.0001");

    model.clearDragTable();
    EXPECT_TRUE(model.listRows(MotionList::Drag).empty());
    EXPECT_EQ(model.listRows(MotionList::Ideal).size(), 49u);
}

// A table page shows the launch in the fields: its table and its row at the
// typed time follow a change made while another page was on show, and a
// gravity typed on the page itself. The figures are the closed forms at
// t = 1 s and the landing time (ideal: 10 or 20 m/s at 30º from 15 m; under
// drag k = 0.05 1/s: x = (v0/k)(1 - e^-kt) cos, y = (v0/k)(1 - e^-kt) sin
// + (g/k^2)((1 - kt) - e^-kt) + 15).
TEST(TablePages, TableAndRowFollowTheLaunchShown) {
    enum class Change { SpeedOnGraphPage, GravityTypedOnPage };
    struct Case {
        const char* name;
        bool drag;
        Change change;
        const char* x;        // the row at 1 s
        const char* y;
        const char* landing;  // the table's last data row
    };
    const Case cases[] = {
        {"ideal, speed typed on the graph page", false, Change::SpeedOnGraphPage, "17.321", "20.1", "3.046"},
        {"ideal, gravity typed on the page", false, Change::GravityTypedOnPage, "8.66", "18.5", "5.241"},
        {"drag, speed typed on the graph page", true, Change::SpeedOnGraphPage, "16.895", "19.935", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatorModel model;
        model.open();
        if (c.drag) model.setDrag(true);
        const int page = c.drag ? 2 : 1;
        const MotionList table = c.drag ? MotionList::Drag : MotionList::Ideal;
        const MotionList row = c.drag ? MotionList::DragAtTime : MotionList::IdealAtTime;
        model.chooseSegment(page);
        EXPECT_TRUE(model.listRows(row).empty());  // no row before a time is asked for
        model.editTableField(c.drag ? TableField::DragTime : TableField::IdealTime, "1");
        if (c.change == Change::SpeedOnGraphPage) {
            model.chooseSegment(0);
            model.editLaunchField(F::InitialVelocity, "20");
            model.enterLaunchField();
            model.chooseSegment(page);
        } else {
            model.keyInGravity();
            model.editLaunchField(F::Gravity, "3");
            model.enterLaunchField();
        }
        ASSERT_EQ(model.listRows(row).size(), 1u);
        EXPECT_EQ(model.listRows(row)[0].cells[0], "1.0");
        EXPECT_EQ(model.listRows(row)[0].cells[4], c.x);
        EXPECT_EQ(model.listRows(row)[0].cells[5], c.y);
        const auto& rows = model.listRows(table);
        ASSERT_GE(rows.size(), 3u);
        if (c.landing) {
            EXPECT_EQ(rows[rows.size() - 2].cells[0], c.landing);
        }
        // The table's row at 1 s is the row at the typed time.
        bool found = false;
        for (const ShownRow& r : rows) found = found || (r.cells[0] == "1.0" && r.cells == model.listRows(row)[0].cells);
        EXPECT_TRUE(found);
        EXPECT_TRUE(model.takeMessages().empty());
    }
}

}  // namespace
}  // namespace orrimax::projectile
