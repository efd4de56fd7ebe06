// Every equation of the catalogue names a picture that loads and draws.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/formula/catalogue.h"
#include "platform/picture_cache.h"

using namespace orrimax;
using namespace orrimax::formula;

namespace {

// Share of the card's pixels that the picture covers.
double inkedShare(const Picture& pic) {
    QImage img(333, 125, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    pic.draw(p, QRectF(0, 0, 333, 125));
    p.end();
    int inked = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) inked += qAlpha(img.pixel(x, y)) > 0;
    return double(inked) / (img.width() * img.height());
}

}  // namespace

TEST(FormulaCards, EveryEquationOfTheCatalogueHasItsPicture) {
    std::set<std::string> names;
    int equations = 0;
    for (int t = 0; t < kTopicCount; ++t) {
        const Topic* topic = topicAt(t);
        ASSERT_NE(topic, nullptr);
        for (const Equation& eq : topic->equations) {
            ++equations;
            const std::string name(eq.picture);
            SCOPED_TRACE(name);
            ASSERT_FALSE(name.empty()) << "topic " << t << " equation " << eq.index;
            names.insert(name);
            auto pic = picture(QString::fromStdString(name));
            ASSERT_NE(pic, nullptr);
            EXPECT_GT(inkedShare(*pic), 0.02);
        }
    }
    EXPECT_EQ(equations, 76);
    EXPECT_EQ(names.size(), 76u);  // no two equations share a card
}

TEST(FormulaCards, NamesKeepTheCatalogueSpelling) {
    for (const char* name : {"circuits_resistorParalleFour", "elasticPotentialEnergy", "Dynamics_HooksLaw",
                             "Kinematics_circularlinear", "Projectile_verticalVelocity2"})
        EXPECT_NE(picture(name), nullptr) << name;
}

namespace {

std::vector<std::string> cardNames() {
    std::vector<std::string> names;
    for (int t = 0; t < kTopicCount; ++t)
        for (const Equation& eq : topicAt(t)->equations) names.emplace_back(eq.picture);
    return names;
}

}  // namespace

// The formula canvas shows a card at 333 points wide: no text of it may
// stand below 9 px there (captions such as "at rest" were 7 px).
TEST(FormulaCards, NoTextIsSmallerThanNinePixelsAtOneX) {
    for (const std::string& name : cardNames()) {
        SCOPED_TRACE(name);
        QFile file(pictureResource(QString::fromStdString(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        double scale = 0;
        int texts = 0;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement()) continue;
            const auto a = xml.attributes();
            if (xml.name() == QStringLiteral("svg")) {
                const QStringList box = a.value(QStringLiteral("viewBox")).toString().split(QLatin1Char(' '));
                ASSERT_EQ(box.size(), 4);
                scale = 333.0 / box[2].toDouble();
            } else if (xml.name() == QStringLiteral("text")) {
                ++texts;
                const double px = a.value(QStringLiteral("font-size")).toDouble() * scale;
                EXPECT_GE(px, 9.0) << xml.readElementText().toStdString();
            }
        }
        EXPECT_GT(texts, 0);
    }
}

// Between the equation and the diagram's panel there is clear space (a
// superscript once stood 10 px from the panel).
TEST(FormulaCards, EquationsKeepClearOfTheDiagram) {
    const QColor panel(0xEE, 0xF3, 0xFE);
    for (const std::string& name : cardNames()) {
        SCOPED_TRACE(name);
        auto pic = picture(QString::fromStdString(name));
        ASSERT_NE(pic, nullptr);
        QImage img(666, 250, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        pic->draw(p, QRectF(0, 0, 666, 250));
        p.end();
        // The panel's left edge, along its top rows where the diagram leaves it plain.
        int panelLeft = -1;
        for (int x = 200; x < 666 && panelLeft < 0; ++x)
            if (QColor(img.pixel(x, 20)) == panel && QColor(img.pixel(x + 4, 20)) == panel) panelLeft = x;
        ASSERT_GT(panelLeft, 0);
        // Diagrams may run a stroke over the panel's own edge; the equation lies further left.
        int inkRight = 0;
        for (int y = 16; y < 234; ++y)
            for (int x = 0; x < panelLeft - 4; ++x)
                if (qGray(img.pixel(x, y)) < 160) inkRight = std::max(inkRight, x);
        EXPECT_GE(panelLeft - inkRight, 32) << "gap " << panelLeft - inkRight;  // 16 px at 1x
    }
}
