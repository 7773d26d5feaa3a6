#pragma once
// What the picture generators share: the output folder named on their command line, saving
// a picture with a word on failure, and drawing one at once and twice its size (the "@2x"
// twin Qt picks on high-density screens). Sizes are pixels of the single-size picture.

#include <cstdio>
#include <functional>
#include <optional>
#include <QImage>
#include <QPainter>
#include <QString>

namespace vellix::tools {

inline std::optional<QString> OutputFolder(int argc, char** argv, const char* program) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", program);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(argv[1]);
}

inline bool SavePicture(const QImage& image, const QString& path) {
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// FOLDER/NAME.png and FOLDER/NAME@2x.png, each square of `side` pixels times its scale on a
// transparent ground; `draw` gets a painter already scaled, and the scale.
inline bool SaveAtBothScales(const QString& folder, const QString& name, int side,
                             const std::function<void(QPainter&, int scale)>& draw) {
    for (const int scale : {1, 2}) {
        QImage image(side * scale, side * scale, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(scale, scale);
        draw(painter, scale);
        painter.end();
        const QString path =
            folder + u'/' + name + (scale > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
        if (!SavePicture(image, path)) return false;
    }
    return true;
}

} // namespace vellix::tools
