// The update server's reply, whatever it holds: the verdict never fails, only
// a plain decimal number is taken as an answer, and the verdict follows it.
#include <cmath>

#include "core/formula/version_check.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::optional<double> published = orrimax::formula::parsePublishedVersion(body);
    const orrimax::formula::UpdateVerdict verdict = orrimax::formula::judgeUpdateReply(true, body);
    require(orrimax::formula::judgeUpdateReply(false, body) == orrimax::formula::UpdateVerdict::Failed,
            "no answer is a failure whatever the body");
    if (!published) {
        require(verdict == orrimax::formula::UpdateVerdict::Failed, "a body that is no number is a failure");
        return 0;
    }
    require(std::isfinite(*published) && *published >= 0, "a published number is finite and not negative");
    for (char c : body)
        require((c >= '0' && c <= '9') || c == '.' || c == ' ' || c == '\t' || c == '\r' || c == '\n',
                "an accepted body holds only digits, a point and blanks");
    require((verdict == orrimax::formula::UpdateVerdict::Newer) == (*published > orrimax::formula::kRunningVersion),
            "newer exactly when above the running version");
    return 0;
}
