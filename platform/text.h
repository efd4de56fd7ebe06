#pragma once
// Texts from the computation library (UTF-8, std::string_view) as Qt strings.
#include <QString>
#include <string_view>

namespace orrimax {

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace orrimax
