/*
 * Runs FcInit on a helper thread; the joinable test lets the destructor follow an earlier wait
 * without joining twice.
 */
#include "app/font_config_load.h"

#include <fontconfig/fontconfig.h>

namespace orrimax {

FontConfigLoad::FontConfigLoad() : thread_([] { FcInit(); }) {}

FontConfigLoad::~FontConfigLoad() { wait(); }

void FontConfigLoad::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace orrimax
