// SVG reading and drawing, built as the module liborrimax_svg.so
// (platform/svg/svg_picture.h); the build-time renderer compiles it in.
#include <QSvgRenderer>

#include "platform/svg/svg_picture.h"

namespace orrimax::svg {
namespace {

class QtSvgPicture : public SvgPicture {
public:
    explicit QtSvgPicture(const QString& path) : renderer_(path) {
        renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    bool isValid() const { return renderer_.isValid(); }
    QSize defaultSize() const override { return renderer_.defaultSize(); }
    void render(QPainter& painter, const QRectF& target) override { renderer_.render(&painter, target); }

private:
    QSvgRenderer renderer_;
};

}  // namespace
}  // namespace orrimax::svg

extern "C" Q_DECL_EXPORT orrimax::svg::SvgPicture* orrimaxOpenSvg(const QString& path) {
    auto* picture = new orrimax::svg::QtSvgPicture(path);
    if (picture->isValid()) return picture;
    delete picture;
    return nullptr;
}
