#include "platform/picture_cache.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "core/app/toolbar_catalogue.h"

using namespace orrimax;

TEST(PictureCache, ResourceNamesFollowTheNamingRule) {
    EXPECT_EQ(pictureResource("toolbar_motion_set"), ":/pictures/toolbar_motion_set.svg");
    EXPECT_EQ(pictureResource("rhelppage16"), ":/pictures/rhelppage161.svg");
    EXPECT_EQ(pictureResource("rhelppage15"), ":/pictures/rhelppage15.svg");
}

TEST(PictureCache, OpensOnceAndKeepsTheSameObject) {
    auto a = picture("vqxLogo");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(picture("vqxLogo").get(), a.get());
    EXPECT_FALSE(a->size().isEmpty());
}

TEST(PictureCache, AMissingPictureGivesNothingEachTime) {
    EXPECT_EQ(picture("no_such_picture"), nullptr);
    EXPECT_EQ(picture("no_such_picture"), nullptr);
}

TEST(PictureCache, EveryToolbarIconAndTheLogoDrawSomething) {
    std::vector<QString> names{"vqxLogo", "toolbar_gravity", "toolbar_zizIziz"};
    for (const auto& b : mainToolbarButtons())
        if (!b.flexibleSpace()) names.push_back(QString::fromUtf8(b.icon.data(), int(b.icon.size())));
    for (const QString& name : names) {
        auto pic = picture(name);
        ASSERT_NE(pic, nullptr) << name.toStdString();
        QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        pic->draw(p, QRectF(0, 0, 64, 64));
        p.end();
        int inked = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) inked += qAlpha(img.pixel(x, y)) > 0;
        EXPECT_GT(inked, 64 * 64 / 20) << name.toStdString();
    }
}

namespace {

// Pixels of two renderings, for comparing them exactly.
QImage premultiplied(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

QImage iconImage(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal) {
    return premultiplied(icon.pixmap(QSize(size, size), 1.0, mode).toImage());
}

}  // namespace

// Every picture rendered at build time is exactly what rendering its SVG now
// at that size gives: nothing the first paint shows differs from later paints.
TEST(PictureCache, EveryBuildTimeRenderingIsThePictureAtItsSize) {
    static const QRegularExpression fileName(QStringLiteral("^(.+)@(\\d+)x(\\d+)\\.argb32$"));
    int renderings = 0;
    for (QDirIterator it(QStringLiteral(":/prerendered")); it.hasNext();) {
        const QString file = QFileInfo(it.next()).fileName();
        const QRegularExpressionMatch m = fileName.match(file);
        ASSERT_TRUE(m.hasMatch()) << file.toStdString();
        const QString name = m.captured(1);
        const QSize pixels(m.captured(2).toInt(), m.captured(3).toInt());
        const QImage built = prerenderedPicture(name, pixels);
        ASSERT_FALSE(built.isNull()) << file.toStdString();
        auto pic = picture(name);
        ASSERT_NE(pic, nullptr) << file.toStdString();
        EXPECT_EQ(premultiplied(built), premultiplied(pic->image(pixels))) << file.toStdString();
        ++renderings;
    }
    EXPECT_GT(renderings, 0);  // the build renders the first paint's pictures
}

// An icon shows the same pixels whether its size was rendered at build time
// (28 and 56 pixels for the main toolbar) or is rendered when asked (40), and
// fades where it is greyed.
TEST(PictureCache, IconsShowThePictureAtEverySize) {
    const QString name = QStringLiteral("toolbar_calculator_set");
    const QIcon icon = pictureIcon(name);
    ASSERT_FALSE(icon.isNull());
    auto pic = picture(name);
    ASSERT_NE(pic, nullptr);
    ASSERT_FALSE(prerenderedPicture(name, QSize(28, 28)).isNull());
    ASSERT_TRUE(prerenderedPicture(name, QSize(40, 40)).isNull());
    for (int size : {28, 56, 40}) EXPECT_EQ(iconImage(icon, size), premultiplied(pic->image(QSize(size, size)))) << size;
    const QImage greyed = iconImage(icon, 28, QIcon::Disabled);
    const QImage normal = iconImage(icon, 28);
    ASSERT_EQ(greyed.size(), normal.size());
    int lighter = 0;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            EXPECT_LE(qAlpha(greyed.pixel(x, y)), qAlpha(normal.pixel(x, y)));
            lighter += qAlpha(greyed.pixel(x, y)) < qAlpha(normal.pixel(x, y));
        }
    EXPECT_GT(lighter, 28 * 28 / 4);
    EXPECT_EQ(pictureIcon(name).cacheKey(), icon.cacheKey());  // made once and shared
}

TEST(PictureCache, NoRenderingOrIconForAMissingPictureOrAnotherSize) {
    EXPECT_TRUE(pictureIcon(QStringLiteral("no_such_picture")).isNull());
    EXPECT_TRUE(prerenderedPicture(QStringLiteral("no_such_picture"), QSize(28, 28)).isNull());
    EXPECT_TRUE(prerenderedPicture(QStringLiteral("toolbar_motion_set"), QSize(27, 27)).isNull());
    EXPECT_TRUE(prerenderedPicture(QStringLiteral("toolbar_motion_set"), QSize(28, 56)).isNull());
    EXPECT_TRUE(picturePixmap(QStringLiteral("no_such_picture"), QSize(28, 28), 1.0).isNull());
}

// A picture at a size and pixel ratio: the logical size it reports, the
// device pixels it holds, and the picture's pixels whether or not the size
// was rendered at build time.
TEST(PictureCache, PixmapsHoldThePictureAtTheirRatio) {
    const QString name = QStringLiteral("Kinematics_HorizontalPosition");
    auto pic = picture(name);
    ASSERT_NE(pic, nullptr);
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        const QPixmap pm = picturePixmap(name, QSize(333, 125), ratio);
        ASSERT_FALSE(pm.isNull()) << ratio;
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), QSize(333, 125)) << ratio;
        EXPECT_EQ(pm.size(), QSize(333, 125) * ratio) << ratio;
        EXPECT_EQ(premultiplied(pm.toImage()), premultiplied(pic->image(QSize(333, 125) * ratio))) << ratio;
    }
}
