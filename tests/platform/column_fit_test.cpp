/*
 * Compares layout::columnPoints, which picks one font size for a whole column of texts, with a
 * plain search that measures each text at each size. Fixed cases cover kerning, bold, unusual
 * characters, repeats and a text too long for any size; random columns then look for disagreements
 * nobody listed. Both tests demand the exact same size, not a close one.
 */
#include "platform/column_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <random>

#include "platform/app_look.h"
#include "platform/layout.h"

using namespace orrimax;

namespace {

// The size every text is measured at, largest first: what the column's size
// means, without any shortcut.
double measuredEverywhere(const QStringList& texts, int width, double points, bool bold, double minPoints) {
    // From 16 with a minimum of 9 this tries 16, 15 and so on down to 10; 9 is then returned
    // unmeasured, even if the texts are still too wide.
    for (double size = points; size > minPoints; size -= 1) {
        const QFontMetrics metrics(layout::font(size, bold));
        // Measuring the whole string includes kerning, which a sum of single advances would miss.
        // An empty list fits at once and gives the starting size.
        if (std::all_of(texts.begin(), texts.end(), [&](const QString& t) { return metrics.horizontalAdvance(t) <= width; }))
            return size;
    }
    return minPoints;
}

class ColumnFit : public ::testing::Test {
protected:
    // Runs before each test, so both sides measure under the application's own look.
    void SetUp() override { applyOwnLook(qApp); }
};

struct Case {
    const char* name;
    QStringList texts;
    int width;
    double points;
    bool bold;
};

TEST_F(ColumnFit, ChoosesTheSizeEveryTextMeasuredAtEachSizeWouldChoose) {
    const Case cases[] = {
        {"short names fit at once", {"xi =", "vi =", "a ="}, 60, 16, false},
        {"one wide unit forces a smaller size", {"m", "m/s²", "kg·m²/s", "N"}, 44, 16, false},
        {"kerned pairs (much narrower than their advances)", {"AVAVAVAV", "To To To", "Ty Ty"}, 70, 16, false},
        {"bold", {"Equation", "Section"}, 70, 18, true},
        {"combining mark and a character outside the first plane",
         {QStringLiteral("x\u0301 ="), QStringLiteral("\U0001D465 ="), "vf ="},
         30,
         16,
         false},
        {"nothing fits: the smallest size", {"a very long label that cannot fit"}, 20, 16, false},
        {"repeated texts", {"ΔKE", "ΔKE", "ΔKE", "ω"}, 34, 16, false},
    };
    // columnPoints gets no minimum here, so the 9 passed to the reference has to equal the floor
    // it uses by default.
    for (const Case& c : cases)
        EXPECT_EQ(layout::columnPoints(c.texts, c.width, c.points, c.bold),
                  measuredEverywhere(c.texts, c.width, c.points, c.bold, 9))
            << c.name;
}

TEST_F(ColumnFit, AgreesWithMeasuringEveryTextOverRandomColumns) {
    // Texts near and far from the column's width, with pairs that kerning
    // pulls together, symbols and superscripts.
    const QString alphabet = QStringLiteral("AVTYWLoaeyvwrfijlm.,/·²³ºΔω =()-1234567890kgNJsW");
    // A fixed seed repeats the same columns on each run, so a failing trial can be reproduced.
    std::mt19937 rng(20261214);
    for (int trial = 0; trial < 60; ++trial) {
        QStringList texts;
        const int count = std::uniform_int_distribution<int>(1, 40)(rng);
        for (int i = 0; i < count; ++i) {
            QString t;
            const int length = std::uniform_int_distribution<int>(1, 14)(rng);
            // Both ends of the distribution are inclusive, hence the size less one.
            for (int k = 0; k < length; ++k)
                t += alphabet[std::uniform_int_distribution<int>(0, int(alphabet.size()) - 1)(rng)];
            texts << t;
        }
        const int width = std::uniform_int_distribution<int>(20, 140)(rng);
        // Whole sizes from 12 to 20 leave between 3 and 11 steps above the floor of 9.
        const double points = std::uniform_int_distribution<int>(12, 20)(rng);
        // Trials 0, 3, 6 and so on are bold, 20 of the 60.
        const bool bold = trial % 3 == 0;
        ASSERT_EQ(layout::columnPoints(texts, width, points, bold), measuredEverywhere(texts, width, points, bold, 9))
            << "trial " << trial << ": " << texts.join(QLatin1Char('|')).toStdString() << " in " << width;
    }
}

}  // namespace
