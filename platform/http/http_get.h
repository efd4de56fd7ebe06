#pragma once
// The HTTP GET behind Services::httpGet lives in a module of its own,
// liborrimax_http.so, which the program loads when the first request is made:
// Qt's network library and what it brings (TLS, Kerberos, proxy discovery)
// then take no part in starting the program.
#include <functional>

#include "platform/services.h"

namespace orrimax::http {

// The module's one entry point, exported under `kGetSymbol`; it behaves as
// Services::httpGet says, except that a request that timed out for want of
// bytes comes back with HttpFailure::NoAnswer and no text (the caller words it).
using GetFunction = void (*)(const QUrl& url, const HttpOptions& options, QObject* context,
                             std::function<void(const HttpResult&)> done);
inline constexpr char kGetSymbol[] = "orrimaxHttpGet";

}  // namespace orrimax::http
