#include "platform/files/WindowsPath.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace vellix {

namespace {

bool IsAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsDrivePath(const QString& path) {
    return path.size() >= 2 && path[1] == u':' && IsAsciiLetter(path[0]);
}

QString WithSlashes(QString path) {
    return path.replace(u'\\', u'/');
}

// "." and ".." are taken by name before anything is looked up, the way Windows treats them;
// ".." at the root stays at the root.
QStringList NormalisedParts(const QString& path) {
    QStringList parts;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".") continue;
        if (part == u"..") {
            if (!parts.isEmpty()) parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return parts;
}

// A folder in the form the walk builds on: absolute, cleaned, and "" for "/".
QString WalkRoot(const QString& folder) {
    const QString absolute = QDir(folder).absolutePath();
    return absolute == u"/" ? QString() : absolute;
}

} // namespace

TWindowsPathResolver::TWindowsPathResolver(TDriveMap drives) : drives_(std::move(drives)) {}

QString TWindowsPathResolver::Resolve(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(u'\0'))) return {};

    if (IsDrivePath(path)) {
        const QChar letter = path[0];
        QString folder = drives_.value(letter.toUpper());
        if (folder.isEmpty()) folder = drives_.value(letter.toLower());
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
        // Always walked, never tried as written: "C:\..\x" must stay inside the drive's folder.
        return ResolveParts(WalkRoot(folder), NormalisedParts(WithSlashes(path.mid(2))));
    }

    if (QFileInfo::exists(path)) return path;
    const QString slashed = WithSlashes(path);
    if (slashed != path && QFileInfo::exists(slashed)) return slashed;
    const QString absolute =
        slashed.startsWith(u'/') ? slashed : QDir::currentPath() + u'/' + slashed;
    return ResolveParts(QString(), NormalisedParts(absolute));
}

QString TWindowsPathResolver::ResolveParts(const QString& root, const QStringList& parts) {
    QString current = root;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString name = MatchInFolder(current, parts[i], i + 1 < parts.size());
        if (name.isEmpty()) return {};
        current += u'/' + name;
    }
    return current.isEmpty() ? QStringLiteral("/") : current;
}

QString TWindowsPathResolver::MatchInFolder(const QString& folder, const QString& name,
                                            bool wantFolder) {
    const auto fits = [&](const QString& entry) {
        const QFileInfo info(folder + u'/' + entry);
        return info.exists() && (!wantFolder || info.isDir());
    };
    if (fits(name)) return name;

    auto listing = listings_.find(folder);
    if (listing == listings_.end()) {
        QHash<QString, QStringList> byFolded;
        const QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
        const QStringList entries = dir.entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& entry : entries)
            byFolded[entry.toCaseFolded()].append(entry);
        listing = listings_.insert(folder, byFolded);
    }
    // Two entries may differ only in case (Windows could not hold both); the first in name
    // order that fits is taken, so the answer does not depend on the directory's order.
    for (const QString& entry : listing->value(name.toCaseFolded()))
        if (fits(entry)) return entry;
    return {};
}

QString ResolveWindowsPath(const QString& path, const TDriveMap& drives) {
    TWindowsPathResolver resolver(drives);
    return resolver.Resolve(path);
}

} // namespace vellix
