#include "platform/module_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

#include "platform/svg/svg_picture.h"

using namespace orrimax;

namespace {

const QString kSvg = QStringLiteral("liborrimax_svg.so");

// The build's SVG module, found from this test program as the program finds it.
QString builtModule() {
    const ModuleEntry loaded = loadModuleEntry(kSvg, svg::kOpenSymbol);
    EXPECT_NE(loaded.entry, nullptr) << loaded.problem.toStdString();
    return loaded.path;
}

// An installed layout in a folder of its own: <root>/bin for the program and
// its library folder beside it, with the module put where a case says.
struct Layout {
    QTemporaryDir root;
    QString program = root.path() + QStringLiteral("/bin");
    QString beside = program + QLatin1Char('/') + kSvg;
    QString inLibrary = moduleFolders(program).value(1) + QLatin1Char('/') + kSvg;

    Layout() {
        QDir().mkpath(program);
        QDir().mkpath(moduleFolders(program).value(1));
    }
    static void put(const QString& path, bool real) {
        if (real) {
            ASSERT_TRUE(QFile::copy(builtModule(), path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a library");
        }
    }
};

TEST(ModuleEntry, LooksOnlyBesideTheProgramAndInItsLibraryFolder) {
    const QStringList folders = moduleFolders(QStringLiteral("/opt/orrimax/bin"));
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QStringLiteral("/opt/orrimax/bin"));
    EXPECT_TRUE(folders[1].startsWith(QStringLiteral("/opt/orrimax/"))) << folders[1].toStdString();
    EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/orrimax"))) << folders[1].toStdString();
    // The test program lies where the build's programs do, so this is where the build put it.
    EXPECT_TRUE(builtModule().startsWith(moduleFolders(QCoreApplication::applicationDirPath()).value(1)));
}

// Where the module is decides which file is loaded; what is not there, or is
// no module, leaves the next place to try, and when none serves, the problem
// names both places.
TEST(ModuleEntry, TakesTheFirstPlaceThatServesAndNamesBothWhenNoneDoes) {
    enum class Put { Nothing, Module, Junk };
    struct Case {
        const char* name;
        Put beside;
        Put inLibrary;
        const char* symbol;
        int loadedFrom;  // 0 beside, 1 library folder, -1 none
    };
    const Case cases[] = {
        {"beside the program only", Put::Module, Put::Nothing, svg::kOpenSymbol, 0},
        {"in the library folder only", Put::Nothing, Put::Module, svg::kOpenSymbol, 1},
        {"in both: beside wins", Put::Module, Put::Module, svg::kOpenSymbol, 0},
        {"no library beside, a module in the folder", Put::Junk, Put::Module, svg::kOpenSymbol, 1},
        {"nowhere", Put::Nothing, Put::Nothing, svg::kOpenSymbol, -1},
        {"no library anywhere", Put::Junk, Put::Junk, svg::kOpenSymbol, -1},
        {"the module without that entry", Put::Module, Put::Module, "orrimaxNoSuchEntry", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout;
        ASSERT_TRUE(layout.root.isValid());
        if (c.beside != Put::Nothing) Layout::put(layout.beside, c.beside == Put::Module);
        if (c.inLibrary != Put::Nothing) Layout::put(layout.inLibrary, c.inLibrary == Put::Module);
        const ModuleEntry loaded = loadModuleEntry(layout.program, kSvg, c.symbol);
        const std::string problem = loaded.problem.toStdString();
        if (c.loadedFrom < 0) {
            EXPECT_EQ(loaded.entry, nullptr);
            EXPECT_TRUE(loaded.path.isEmpty());
            EXPECT_NE(problem.find(layout.beside.toStdString()), std::string::npos) << problem;
            EXPECT_NE(problem.find(layout.inLibrary.toStdString()), std::string::npos) << problem;
        } else {
            EXPECT_NE(loaded.entry, nullptr) << problem;
            EXPECT_EQ(loaded.path, c.loadedFrom == 0 ? layout.beside : layout.inLibrary);
            EXPECT_TRUE(loaded.problem.isEmpty()) << problem;
        }
    }
}

// A program whose own folder is not known (Qt gives an empty program path for
// a folder whose name is not valid UTF-8) has no folder to look in: nothing is
// loaded from the folder it was started in or from one found from there, even
// where the module is.
TEST(ModuleEntry, LoadsNothingWithoutTheProgramsOwnFolder) {
    Layout layout;
    ASSERT_TRUE(layout.root.isValid());
    Layout::put(layout.beside, true);
    Layout::put(layout.inLibrary, true);
    struct Working {  // the test's working folder, given back at the end
        QString before = QDir::currentPath();
        ~Working() { QDir::setCurrent(before); }
    } working;
    ASSERT_TRUE(QDir::setCurrent(layout.program));
    const struct {
        const char* name;
        QString programFolder;
    } cases[] = {
        {"no folder", QString()},
        {"the working folder by name", QStringLiteral(".")},
        {"a folder relative to the working folder", QStringLiteral("../bin")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ModuleEntry loaded = loadModuleEntry(c.programFolder, kSvg, svg::kOpenSymbol);
        EXPECT_EQ(loaded.entry, nullptr) << loaded.path.toStdString();
        EXPECT_TRUE(loaded.path.isEmpty()) << loaded.path.toStdString();
        const std::string problem = loaded.problem.toStdString();
        EXPECT_NE(problem.find("the program's own folder is not known"), std::string::npos) << problem;
    }
}

TEST(ModuleEntry, SvgModuleReadsDocumentsAndRefusesWhatIsNotSvg) {
    const ModuleEntry loaded = loadModuleEntry(kSvg, svg::kOpenSymbol);
    ASSERT_NE(loaded.entry, nullptr) << loaded.problem.toStdString();
    const auto open = reinterpret_cast<svg::OpenFunction>(loaded.entry);
    std::unique_ptr<svg::SvgPicture> logo(open(QStringLiteral(":/pictures/vqxLogo.svg")));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->defaultSize().isEmpty());
    EXPECT_EQ(open(QStringLiteral(":/pictures/no_such_picture.svg")), nullptr);
    EXPECT_EQ(open(loaded.path), nullptr);  // a file, but no SVG
}

}  // namespace
