#pragma once
// The formula window's settings as the preferences file holds them. Read once
// per launch into the application object, so that a formula window closed and
// built again in the same run takes them from there.
namespace orrimax {

struct FormulaSettings {
    int roundingType = 5;   // 0..3 decimals, 5 = smart rounding
    int calcMode = 0;       // 0 live, 1 classic (manual)
    int checkUpdates = 0;   // 1 = look for a newer version at launch
    bool loaded = false;    // true once this launch's settings are known
};

}  // namespace orrimax
