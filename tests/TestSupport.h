#pragma once
// Helpers shared by the tests: fixture paths and scratch files.

#include "platform/Progress.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace vellix::test {

// The bounding box of every pixel that is not `background`.
QRect Ink(const QImage& image, QColor background = Qt::white);

// A status sink and a gauge that remember what they were told.
struct RecordingSink : TStatusSink {
    QStringList texts;
    void SetStatus(const QString& text) override { texts.append(text); }
};
struct RecordingGauge : TProgressGauge {
    std::vector<int> shown;
    void Changed() override { shown.push_back(Progress()); }
};

// Absolute path of a file in the repository (e.g. "examples/ledger/Ledger.vbp").
QString SourcePath(const QString& relative);

// Absolute path of a file under tests/fixtures/.
QString FixturePath(const QString& relative);

// A scratch folder removed when the object goes; WriteFile puts bytes into it.
class ScratchDir {
public:
    ScratchDir();
    QString Path(const QString& name) const;
    QString WriteFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

} // namespace vellix::test

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
