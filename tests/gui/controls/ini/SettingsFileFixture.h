#pragma once
// A settings file in a scratch folder for the bound controls' tests: made with given text,
// read back key by key or byte for byte, and removed with the folder.

#include "platform/settings/IniFile.h"
#include "TestSupport.h"

#include <QFile>

namespace vellix::test {

class SettingsFile {
public:
    static inline const QString kAbsent = QStringLiteral("<absent>");

    explicit SettingsFile(const QByteArray& text = {})
        : path_(dir_.WriteFile(QStringLiteral("Vellix.INI"), text)) {}

    const QString& Path() const { return path_; }

    QString Value(const QString& section, const QString& key) const {
        return TIniFile(path_).ReadString(section, key, kAbsent);
    }

    QByteArray Bytes() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    ScratchDir dir_;
    QString path_;
};

} // namespace vellix::test
