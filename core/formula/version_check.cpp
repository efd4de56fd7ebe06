/*
 * Turns the update server's reply into a verdict and words the text for a failed check; the
 * reply's shape is tested first, so parseNumber sees only digits with at most one inner point.
 */
#include "core/formula/version_check.h"

#include "core/numbers/number_text.h"

namespace orrimax::formula {

namespace {
constexpr std::size_t kMaxVersionLength = 16;
constexpr std::string_view kBlanks = " \t\r\n";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<double> parsePublishedVersion(std::string_view body) {
    const std::size_t first = body.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    // A non-blank character was found above, so the search from the end succeeds too. Trimming
    // comes before the length test, so blanks don't count towards the 16.
    body = body.substr(first, body.find_last_not_of(kBlanks) - first + 1);
    if (body.size() > kMaxVersionLength) return std::nullopt;
    int points = 0;
    int digits = 0;
    for (char c : body) {
        if (c == '.') {
            if (++points > 1) return std::nullopt;
        } else if (isDigit(c)) {
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    // A point needs a digit on both sides: "9.3" passes, ".5" and "9." give no version.
    if (digits == 0 || !isDigit(body.front()) || !isDigit(body.back())) return std::nullopt;
    return parseNumber(body);
}

UpdateVerdict judgeUpdateReply(bool answered, std::string_view body) {
    if (!answered) return UpdateVerdict::Failed;
    const std::optional<double> published = parsePublishedVersion(body);
    if (!published) return UpdateVerdict::Failed;
    return *published > kRunningVersion ? UpdateVerdict::Newer : UpdateVerdict::NotNewer;
}

std::string updateFailureMessage(std::string_view detail) {
    std::string text = "Orrimax could not find out whether an update is available.";
    if (!detail.empty()) {
        text += ' ';
        text += detail;
    }
    return text;
}

}  // namespace orrimax::formula
