/*
 * Walks the TourModel through its pages. advance() refuses until the page is confirmed, leaving
 * the page as it was and setting the refusal text; once confirmed it moves on and clears the tick.
 * From the last page it finishes and returns to page 0.
 */
#include <gtest/gtest.h>

#include "core/help/tour.h"

using namespace orrimax::help;

TEST(Tour, UnconfirmedClickRefusesWithThePagesMessage) {
    TourModel tour;
    for (int page = 0; page < tourPageCount(); ++page) {
        ASSERT_EQ(tour.page(), page);
        EXPECT_EQ(tour.advance(), TourStep::Refused);
        EXPECT_EQ(tour.page(), page);
        EXPECT_EQ(tour.refusal(), page == 4 ? "Click the 'Got it' checkbox before clicking the close button."
                                            : "Click the 'Got it' checkbox before clicking the next button.");
        tour.setConfirmed(true);
        tour.advance();
        // Page 4 is the last, so there is no following page whose tick could be checked; the walk
        // below checks the tick after finishing.
        if (page == 4) break;
        EXPECT_FALSE(tour.confirmed()) << "every page needs its own tick";
    }
}

TEST(Tour, WalksFivePagesThenFinishesBackAtTheStart) {
    struct Step { const char* heading; const char* caption; };
    const Step steps[] = {{"Hi there!", "Next"},
                          {"Be a keyboard ninja", "Next"},
                          {"Solve for any variable", "Next"},
                          {"See calculations in real time", "Next"},
                          {"Ready?", "Close"}};
    TourModel tour;
    for (int i = 0; i < 5; ++i) {
        // Heading and caption belong to the current page, so both are read before advance()
        // changes it.
        EXPECT_EQ(tourPages()[static_cast<std::size_t>(tour.page())].heading, steps[i].heading);
        EXPECT_EQ(tour.buttonCaption(), steps[i].caption);
        tour.setConfirmed(true);
        // Steps 0 to 3 move on; only the fifth, at i = 4, finishes.
        EXPECT_EQ(tour.advance(), i < 4 ? TourStep::Moved : TourStep::Finished);
    }
    EXPECT_EQ(tour.page(), 0);
    EXPECT_EQ(tour.buttonCaption(), "Next");
    EXPECT_FALSE(tour.confirmed());
}

TEST(Tour, PagesCarryTheirDotsAndButton) {
    // Guards the fixed indexes below, which reach page 4.
    ASSERT_EQ(tourPageCount(), 5);
    EXPECT_TRUE(tourPages()[1].shortcutButton);
    EXPECT_TRUE(tourPages()[2].hasDot);
    EXPECT_EQ(tourPages()[2].dotFill, 0x80FF00u);
    EXPECT_TRUE(tourPages()[3].hasDot);
    EXPECT_EQ(tourPages()[3].dotFill, 0x0F7FFEu);
    EXPECT_EQ(tourPages()[4].bannerRgb, 0xFF8000u);
    // The run of spaces is part of the body text, so collapsing it would fail here.
    EXPECT_NE(tourPages()[2].body.find("dot?        That"), std::string_view::npos);
}
