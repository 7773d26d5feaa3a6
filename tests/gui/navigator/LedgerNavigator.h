#pragma once
// The navigator over the bundled example project, read and analysed as the Subs command does,
// with helpers that name files and procedures by their texts and read back both the
// selection outline and the model's marks.

#include "gui/navigator/FrmVBPrintJ.h"
#include "model/SourceMgt.h"
#include "TestSupport.h"

#include <QString>
#include <QStringList>

namespace vellix::test {

// The outline's shape from a node on, read through the nodes' neighbours: "F(P1,P2),-End-".
QString OutlineShape(const TOutline& outline, int first = 1);

// What the model marks: "F*" for a file chosen whole, "F:P" for each selected procedure.
QStringList Marks(const TSourceMgt& model);
// The files that take part in the print, in project order.
QStringList PrintedFiles(const TSourceMgt& model);

struct LedgerNavigator {
    TSourceMgt model;
    RecordingSink status;
    RecordingGauge gauge;
    TFrmVBPrintJ window;

    LedgerNavigator();

    TSourceFile& File(const QString& fileName);
    TSourceProc& Proc(const QString& fileName, const QString& procName);

    // The project outline's node for a file or a procedure.
    int SourceNode(const QString& fileName, const QString& procName = {});
    // Selects that node alone in the project outline and moves it to the selection.
    void Add(const QString& fileName, const QString& procName = {});
    // Selects the selection outline's node for it and removes it.
    void Remove(const QString& fileName, const QString& procName = {});

    QString Selection() const { return OutlineShape(*window.OLSelection); }
    QStringList Marked() const { return Marks(model); }
};

} // namespace vellix::test
