// Opening a link where no browser or mail program can be started: the user
// is told so, with the address, instead of nothing happening. That holds
// where no opener can be found at all, and where the desktop's opener
// (xdg-open) is there but finds no program to hand the link to.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtCore/qtestsupport_core.h>

#include "platform/services.h"

namespace orrimax {
namespace {

// The real services, with messages recorded instead of shown, in force
// while they last.
class RecordedMessages : public Services {
public:
    QStringList messages;
    RecordedMessages() { Services::install(this); }
    ~RecordedMessages() override { Services::install(nullptr); }
    void message(QWidget*, const QString& text) override { messages << text; }
};

// No program at all can be found: an empty PATH and no browser named.
class NoBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(empty_.isValid());
        for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"}) saved_.push_back({name, qgetenv(name)});
        qputenv("PATH", QFile::encodeName(empty_.path()));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value.isNull()) qunsetenv(name);
            else qputenv(name, value);
        }
    }

private:
    QTemporaryDir empty_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

struct LinkCase {
    const char* url;
    const char* told;
};

TEST_F(NoBrowser, SaysSoAndGivesTheAddress) {
    const LinkCase cases[] = {
        {"https://www.example.com/", "No web browser could be started to open https://www.example.com/."},
        {"mailto:support@example.com", "No mail program could be started to write to support@example.com."},
    };
    for (const LinkCase& c : cases) {
        RecordedMessages services;
        services.openUrl(QString::fromLatin1(c.url));
        ASSERT_EQ(services.messages.size(), 1) << c.url;
        EXPECT_EQ(services.messages.first(), QString::fromLatin1(c.told));
    }
}

// A stand-in xdg-open on an otherwise empty PATH: it writes the link it was
// given beside itself and ends with the exit code xdg-open gives (0 opened,
// 3 no program found for the link, 4 the program failed).
class Opener : public NoBrowser {
protected:
    QString install(int exitCode) {
        EXPECT_TRUE(folder_.isValid());
        const QString script = folder_.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"%1\"\nexit %2\n")
                       .arg(given(), QString::number(exitCode))
                       .toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder_.path()));
        return script;
    }
    QString given() const { return folder_.filePath(QStringLiteral("given")); }

private:
    QTemporaryDir folder_;
};

struct OpenerCase {
    const char* url;
    int exitCode;
    const char* told;  // nothing when the link was opened
};

TEST_F(Opener, SaysSoWhenItFindsNoProgram) {
    const OpenerCase cases[] = {
        {"https://www.example.com/", 3, "No web browser could be started to open https://www.example.com/."},
        {"https://www.example.com/", 4, "No web browser could be started to open https://www.example.com/."},
        {"mailto:support@example.com", 3, "No mail program could be started to write to support@example.com."},
        {"https://www.example.com/", 0, ""},
        {"mailto:support@example.com", 0, ""},
    };
    for (const OpenerCase& c : cases) {
        install(c.exitCode);
        QFile::remove(given());
        RecordedMessages services;
        services.openUrl(QString::fromLatin1(c.url));
        // The opener is waited for from the event loop, never in the call.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(given()); }, 10000)) << c.url;
        QFile file(given());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()), QString::fromLatin1(c.url));
        if (*c.told) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !services.messages.isEmpty(); }, 10000)) << c.url;
            EXPECT_EQ(services.messages.size(), 1);
            EXPECT_EQ(services.messages.first(), QString::fromLatin1(c.told)) << c.url << " " << c.exitCode;
        } else {
            QTest::qWait(300);  // time enough for a finished opener to be heard
            EXPECT_TRUE(services.messages.isEmpty()) << c.url << " " << c.exitCode;
        }
    }
}

}  // namespace
}  // namespace orrimax
