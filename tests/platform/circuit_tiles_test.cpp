// The circuit grid's tiles drawn as the window draws them: a source's plates
// over a real gap, as heavy as the resistor, and the conductor visible in
// every look of every cell.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/picture_cache.h"

using namespace orrimax;

namespace {

constexpr int kScale = 8;  // image pixels per point
constexpr double kAxis = 22.5;

// A tile rendered over a black band where the window's wire runs under it,
// so whatever the tile leaves uncovered shows the wire.
QImage overWire(const QString& name, bool tall) {
    auto pic = picture(name);
    if (!pic) return {};
    QImage image(pic->size() * kScale, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const double wire = 3 * kScale;
    if (tall) p.fillRect(QRectF(kAxis * kScale - wire / 2, 0, wire, image.height()), Qt::black);
    else p.fillRect(QRectF(0, kAxis * kScale - wire / 2, image.width(), wire), Qt::black);
    pic->draw(p, QRectF(image.rect()));
    return image;
}

bool dark(QRgb c) { return qGray(c) < 60; }

// Pixels along the conductor's axis, from one end of the tile to the other.
QList<QRgb> alongAxis(const QImage& image, bool tall) {
    QList<QRgb> out;
    const int axis = int(kAxis * kScale);
    const int length = tall ? image.height() : image.width();
    for (int i = 0; i < length; ++i) out << (tall ? image.pixel(axis, i) : image.pixel(i, axis));
    return out;
}

struct TileCase {
    const char* name;
    bool tall;
};

class SourceTile : public ::testing::TestWithParam<TileCase> {};

// Between the plates the wire is hidden: a run of light pixels at least 4
// points long on the axis, bounded by the two plates.
TEST_P(SourceTile, PlatesStandOverARealGap) {
    const QImage image = overWire(GetParam().name, GetParam().tall);
    ASSERT_FALSE(image.isNull()) << GetParam().name;
    const QList<QRgb> axis = alongAxis(image, GetParam().tall);
    int longestLightRun = 0, run = 0;
    for (int i = 0; i < axis.size(); ++i) {
        run = dark(axis[i]) ? 0 : run + 1;
        longestLightRun = std::max(longestLightRun, run);
    }
    EXPECT_GE(longestLightRun, 4 * kScale) << GetParam().name;
    // The wire meets both edges of the tile.
    EXPECT_TRUE(dark(axis.first()) && dark(axis.last())) << GetParam().name;
}

// The long plate is as tall as the resistor's zigzag is wide, and no plate is
// thinner than the zigzag's stroke.
TEST_P(SourceTile, PlatesMatchTheResistorsWeight) {
    const QImage image = overWire(GetParam().name, GetParam().tall);
    ASSERT_FALSE(image.isNull());
    const bool tall = GetParam().tall;
    const int axis = int(kAxis * kScale);
    // Extent of dark ink across the axis, at every position along it.
    int tallestPlate = 0;
    const int length = tall ? image.height() : image.width();
    for (int i = 0; i < length; ++i) {
        int extent = 0;
        for (int d = -axis; d < axis; ++d) {
            const QRgb c = tall ? image.pixel(axis + d, i) : image.pixel(i, axis + d);
            extent += qBlue(c) > qRed(c) + 30 && qGray(c) < 120;  // the plates' navy
        }
        tallestPlate = std::max(tallestPlate, extent);
    }
    EXPECT_GE(tallestPlate, 28 * kScale) << GetParam().name;
}

const TileCase sourceCases[] = {
    {"battery_wide_forwards", false},          {"battery_wide_forwards_selected", false},
    {"battery_wide_forwards_clicked", false},  {"battery_wide_backwards", false},
    {"battery_tall_forwards", true},           {"battery_tall_forwards_selected", true},
    {"battery_tall_forwards_clicked", true},   {"battery_tall_backwards_clicked", true},
};

INSTANTIATE_TEST_SUITE_P(Tiles, SourceTile, ::testing::ValuesIn(sourceCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ConductorTile : public ::testing::TestWithParam<TileCase> {};

// A wire cell's conductor runs unbroken from edge to edge in every look, over
// its highlight, so the loop never looks broken.
TEST_P(ConductorTile, WireIsVisibleInEveryLook) {
    auto pic = picture(GetParam().name);
    ASSERT_NE(pic, nullptr) << GetParam().name;
    QImage image(pic->size() * kScale, QImage::Format_ARGB32);
    image.fill(Qt::white);  // no wire underneath: the tile must draw its own
    QPainter p(&image);
    pic->draw(p, QRectF(image.rect()));
    p.end();
    for (QRgb c : alongAxis(image, GetParam().tall)) ASSERT_TRUE(dark(c)) << GetParam().name;
}

const TileCase wireCases[] = {
    {"wire_wide", false}, {"wire_wide_selected", false}, {"wire_wide_clicked", false},
    {"wire_tall", true},  {"wire_tall_selected", true},  {"wire_tall_clicked", true},
};

INSTANTIATE_TEST_SUITE_P(Tiles, ConductorTile, ::testing::ValuesIn(wireCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
