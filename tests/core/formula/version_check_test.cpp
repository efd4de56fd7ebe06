// The version check's reading of the server's reply.
#include <gtest/gtest.h>

#include "core/formula/version_check.h"

namespace orrimax::formula {
namespace {

// Feeds server replies to judgeUpdateReply and compares each verdict with the table's, covering
// plain numbers, damaged texts and a request that got no answer. Two plain tests then take the
// parts singly: the number read from a reply and the message built for a failure.
struct Case {
    const char* name;
    bool answered;
    const char* body;
    UpdateVerdict verdict;
};

// Versions compare as decimal numbers, not part by part: "9.10" reads as 9.1 and so is not newer
// than 9.2, while "9.21" is.
const Case kCases[] = {
    {"newer", true, "9.3", UpdateVerdict::Newer},
    {"newer_with_line_end", true, "9.3\n", UpdateVerdict::Newer},
    {"newer_two_decimals", true, "9.21", UpdateVerdict::Newer},
    {"ten", true, "10", UpdateVerdict::Newer},
    {"same", true, "9.2", UpdateVerdict::NotNewer},
    {"same_trailing_zero", true, "9.20", UpdateVerdict::NotNewer},
    {"decimal_not_dotted", true, "9.10", UpdateVerdict::NotNewer},
    {"older", true, "8.5", UpdateVerdict::NotNewer},
    {"empty", true, "", UpdateVerdict::Failed},
    {"blank", true, " \r\n", UpdateVerdict::Failed},
    {"html_page", true, "<html><body>Not Found</body></html>", UpdateVerdict::Failed},
    {"number_then_text", true, "9.3 beta", UpdateVerdict::Failed},
    {"dotted_parts", true, "9.3.1", UpdateVerdict::Failed},
    {"exponent", true, "1e3", UpdateVerdict::Failed},
    {"sign", true, "+9.3", UpdateVerdict::Failed},
    {"bare_point", true, ".", UpdateVerdict::Failed},
    {"leading_point", true, ".5", UpdateVerdict::Failed},
    {"overlong", true, "9.300000000000000000001", UpdateVerdict::Failed},
    {"not_answered", false, "9.3", UpdateVerdict::Failed},
};

class VersionCases : public ::testing::TestWithParam<Case> {};

TEST_P(VersionCases, Verdict) {
    const Case& c = GetParam();
    // The not_answered row carries a body that would be Newer on its own, so it shows that the
    // flag outranks the text.
    EXPECT_EQ(judgeUpdateReply(c.answered, c.body), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(Table, VersionCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionCheck, PublishedNumber) {
    EXPECT_DOUBLE_EQ(*parsePublishedVersion(" 9.10\n"), 9.1);
    EXPECT_FALSE(parsePublishedVersion("nine").has_value());
}

TEST(VersionCheck, FailureMessageNamesTheCause) {
    EXPECT_NE(updateFailureMessage("Connection refused").find("Connection refused"), std::string::npos);
    // With no cause to name, the message must still differ from kNoUpdatesMessage, or a failed
    // check would read as a completed one.
    EXPECT_NE(updateFailureMessage(""), kNoUpdatesMessage);
}

}  // namespace
}  // namespace orrimax::formula
