// Renders pictures at build time, for the pictures start-up shows: for each
// "<svg file> <width> <height>" it writes <out dir>/<picture name>@<width>x<height>.argb32,
// the picture rendered as the application renders it at that size in device
// pixels (platform/picture_render.h): the pixels of a QImage in
// Format_ARGB32_Premultiplied, row after row, in the build machine's byte
// order. The resource compiler stores them as they are, so an image can be made
// on the program's own bytes without a copy (decoding PNG files instead took a
// third as long as rendering the pictures).
//
//   orrimax_prerender <out dir> <svg file> <width> <height> [<svg file> <width> <height> ...]
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/picture_render.h"

// The SVG module's entry point, compiled in here (platform/svg/svg_module.cpp).
extern "C" orrimax::svg::SvgPicture* orrimaxOpenSvg(const QString& path);

int main(int argc, char** argv) {
    if (argc < 5 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: orrimax_prerender <out dir> <svg file> <width> <height> [...]\n");
        return 2;
    }
    // Fonts for the pictures' texts, without a display.
    std::vector<char*> args{argv[0], const_cast<char*>("-platform"), const_cast<char*>("offscreen")};
    int count = static_cast<int>(args.size());
    QGuiApplication app(count, args.data());
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "orrimax_prerender: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i + 2 < argc; i += 3) {
        const QString svg = QString::fromLocal8Bit(argv[i]);
        const QSize pixels(QString::fromLatin1(argv[i + 1]).toInt(), QString::fromLatin1(argv[i + 2]).toInt());
        const std::unique_ptr<orrimax::svg::SvgPicture> picture(orrimaxOpenSvg(svg));
        if (!picture || pixels.isEmpty()) {
            std::fprintf(stderr, "orrimax_prerender: cannot render %s at %s x %s\n", argv[i], argv[i + 1], argv[i + 2]);
            return 1;
        }
        const QString file = out.filePath(QStringLiteral("%1@%2x%3.argb32")
                                              .arg(QFileInfo(svg).completeBaseName())
                                              .arg(pixels.width())
                                              .arg(pixels.height()));
        const QImage image = orrimax::renderPicture(*picture, pixels);
        QFile raw(file);
        const qint64 bytes = qint64(image.width()) * image.height() * 4;  // rows of ARGB32 need no padding
        if (!raw.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            raw.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
            std::fprintf(stderr, "orrimax_prerender: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
