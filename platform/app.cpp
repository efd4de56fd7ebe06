/*
 * Keeps the pointer behind App::instance, set on construction and cleared on destruction, and
 * converts the compiled-in version data to Qt types.
 */
#include "platform/app.h"

#include "core/app/app_info.h"

namespace orrimax {
namespace {
App* theApp = nullptr;
}

App::App() { theApp = this; }
App::~App() {
    if (theApp == this) theApp = nullptr;
}

App* App::instance() { return theApp; }

QString App::version() const { return QString::fromUtf8(appinfo::kVersionText.data(), appinfo::kVersionText.size()); }

QDateTime App::buildDate() const {
    const auto& m = appinfo::kBuildMoment;
    return QDateTime(QDate(m.year, m.month, m.day), QTime(m.hour, m.minute, m.second));
}

void App::updateMethod() {
    // Calling an empty std::function would throw, so an unset method does nothing.
    if (updateMethod_) updateMethod_();
}

}  // namespace orrimax
