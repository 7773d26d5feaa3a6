/*
 * Resolves repository and fixture paths from a directory fixed at compile time, measures what an
 * image shows, and fills a temporary folder with files.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vellix::test {

QString SourcePath(const QString& relative) {
    return QStringLiteral(VELLIX_SOURCE_DIR) + u'/' + relative;
}

QString FixturePath(const QString& relative) {
    return SourcePath(QStringLiteral("tests/fixtures/") + relative);
}

QRect Ink(const QImage& image, QColor background) {
    QRect box;
    // Uniting one-pixel rectangles grows the box; an image of pure background leaves it null.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

ScratchDir::ScratchDir() = default;

QString ScratchDir::Path(const QString& name) const {
    return dir_.filePath(name);
}

QString ScratchDir::WriteFile(const QString& name, const QByteArray& bytes) const {
    const QString path = Path(name);
    // A name may include subfolders, which must exist before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

} // namespace vellix::test
