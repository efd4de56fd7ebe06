#pragma once

namespace orrimax {

// Registers every window the application has, by name: one row per window.
void registerWindows();

}  // namespace orrimax
