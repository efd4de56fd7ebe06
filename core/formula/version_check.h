#pragma once
// The version check: the update server publishes the newest version number
// as a plain decimal ("9.3"); it is newer when it is strictly greater than
// the running version 9.2. The numbers compare as decimals, not as dotted
// parts: "9.10" is 9.1 and not newer, "10" is newer.
#include <optional>
#include <string>
#include <string_view>

namespace orrimax::formula {

inline constexpr double kRunningVersion = 9.2;
inline constexpr std::string_view kNoUpdatesMessage = "There are no updates available";

// The published number: digits with at most one decimal point, nothing else
// but blanks and line ends around it. Anything else is no answer.
std::optional<double> parsePublishedVersion(std::string_view body);

enum class UpdateVerdict {
    Newer,     // a newer version is published: show the update notice
    NotNewer,  // the server answered with this version or an older one
    Failed,    // no usable answer: no connection, error status, garbage
};

// `answered` is true when the request completed with a success status.
UpdateVerdict judgeUpdateReply(bool answered, std::string_view body);

// What a manual check that got no usable answer tells the user.
std::string updateFailureMessage(std::string_view detail);

}  // namespace orrimax::formula
