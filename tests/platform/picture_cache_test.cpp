#include "platform/picture_cache.h"

#include <QImage>
#include <QPainter>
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
