#include "platform/module_entry.h"

#include <QFileInfo>
#include <memory>
#include <gtest/gtest.h>

#include "platform/svg/svg_picture.h"

using namespace orrimax;

namespace {

TEST(ModuleEntry, ResolvesTheEntryOrSaysWhyNot) {
    const QString built = QStringLiteral(ORRIMAX_TEST_SVG_MODULE);
    const QString file = QFileInfo(built).fileName();
    struct Case {
        const char* name;
        QString fileName;
        QString builtPath;
        const char* symbol;
        bool resolves;
    };
    const Case cases[] = {
        {"the module where the build put it", file, built, svg::kOpenSymbol, true},
        {"no such module anywhere", QStringLiteral("liborrimax_none.so"), QStringLiteral("/nonexistent/liborrimax_none.so"),
         svg::kOpenSymbol, false},
        {"the module without that entry", file, built, "orrimaxNoSuchEntry", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ModuleEntry loaded = loadModuleEntry(c.fileName, c.builtPath, c.symbol);
        EXPECT_EQ(loaded.entry != nullptr, c.resolves);
        EXPECT_EQ(loaded.problem.isEmpty(), c.resolves) << loaded.problem.toStdString();
    }
}

TEST(ModuleEntry, SvgModuleReadsDocumentsAndRefusesWhatIsNotSvg) {
    const ModuleEntry loaded = loadModuleEntry(QStringLiteral("liborrimax_svg.so"),
                                               QStringLiteral(ORRIMAX_TEST_SVG_MODULE), svg::kOpenSymbol);
    ASSERT_NE(loaded.entry, nullptr) << loaded.problem.toStdString();
    const auto open = reinterpret_cast<svg::OpenFunction>(loaded.entry);
    std::unique_ptr<svg::SvgPicture> logo(open(QStringLiteral(":/pictures/vqxLogo.svg")));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->defaultSize().isEmpty());
    EXPECT_EQ(open(QStringLiteral(":/pictures/no_such_picture.svg")), nullptr);
    EXPECT_EQ(open(QStringLiteral(ORRIMAX_TEST_SVG_MODULE)), nullptr);  // a file, but no SVG
}

}  // namespace
