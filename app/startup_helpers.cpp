/*
 * Runs FcInit on a new thread, which the caller then owns.
 */
#include "app/startup_helpers.h"

#include <fontconfig/fontconfig.h>

namespace orrimax {

std::jthread loadFontConfiguration() {
    return std::jthread([] { FcInit(); });
}

}  // namespace orrimax
