// Every equation of the catalogue names a picture that loads and draws.
#include <QImage>
#include <QPainter>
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
