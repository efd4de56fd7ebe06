// Opening a link where no browser or mail program can be started: the user
// is told so, with the address, instead of nothing happening.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/services.h"

namespace orrimax {
namespace {

// The real services, with messages recorded instead of shown.
class RecordedMessages : public Services {
public:
    QStringList messages;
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

}  // namespace
}  // namespace orrimax
