#pragma once
// Paths written in Windows project files, found on this file system. Project files name
// their sources with backslashes, drive letters and whatever letter case the author typed
// ("..\Common\UTILS.BAS" for a file common/Utils.bas), so a path that does not exist as
// written is looked up one component at a time, ignoring case, the way Windows would.

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

namespace vellix {

// Drive letter -> local folder standing in for that drive's root (settings section
// "DRIVES"). Letters match in either case.
using TDriveMap = QHash<QChar, QString>;

// Resolves many paths against the same folders; each folder is listed at most once, so a
// project of n entries in a folder of m files costs n + m look-ups, not n x m. A resolver
// remembers listings and is meant for one job: make a new one when the disk may have changed.
class TWindowsPathResolver {
public:
    explicit TWindowsPathResolver(TDriveMap drives = {});

    // The local path of the file or folder the Windows-style path names, or an empty string
    // when there is none. A path that exists as written comes back unchanged. A drive-letter
    // path is found only through the drive map. "." and ".." are taken by name, as Windows
    // does, and ".." at a root stays at that root.
    QString Resolve(const QString& path);

private:
    QString ResolveParts(const QString& root, const QStringList& parts);
    // The entry of `folder` named `name` in any letter case; a folder when `wantFolder`.
    QString MatchInFolder(const QString& folder, const QString& name, bool wantFolder);

    TDriveMap drives_;
    // folder -> case-folded entry name -> entry names with that folding, sorted.
    QHash<QString, QHash<QString, QStringList>> listings_;
};

// One path resolved on its own.
QString ResolveWindowsPath(const QString& path, const TDriveMap& drives = {});

} // namespace vellix
