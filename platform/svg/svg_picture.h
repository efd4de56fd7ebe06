#pragma once
// Reading and drawing SVG lives in a module of its own, liborrimax_svg.so,
// which the program loads when the first picture is opened: at 1x and 2x the
// main window's first paint shows only pictures rendered at build time, so
// there Qt's SVG library takes no part in starting the program.
#include <QSize>

class QPainter;
class QRectF;
class QString;

namespace orrimax::svg {

// One SVG document, read and kept.
class SvgPicture {
public:
    virtual ~SvgPicture() = default;
    // The document's own size, in points.
    virtual QSize defaultSize() const = 0;
    // Draws the whole document stretched over `target` on each axis (the
    // aspect ratio is not kept).
    virtual void render(QPainter& painter, const QRectF& target) = 0;
};

// The module's one entry point, exported under `kOpenSymbol`: the document
// at `path` (a file or resource), or null when it cannot be read as SVG. The
// caller owns what it returns.
using OpenFunction = SvgPicture* (*)(const QString& path);
inline constexpr char kOpenSymbol[] = "orrimaxOpenSvg";

}  // namespace orrimax::svg
