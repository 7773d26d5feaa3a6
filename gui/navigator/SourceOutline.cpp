/*
 * Builds the project outline from the source model and words its tooltips. BuildOutline registers
 * the pictures first, because the nodes refer to them by name, then makes one node per file and
 * hangs the file's procedures under it. The nodes hold addresses of the model's own records, so
 * the tree has to be filled again once those records move or go.
 */
#include "gui/navigator/SourceOutline.h"

#include "gui/controls/outline/Outline.h"
#include "model/SourceMgt.h"
#include "platform/drawing/ResourcePictures.h"
#include "platform/Progress.h"
#include "platform/Rounding.h"
#include "platform/Yield.h"
#include "render/ImageRegistry.h"

namespace vellix {

void RegisterNavigatorPictures() {
    for (const QString& name :
         {kFormOpenPicture, kFormClosePicture, kFunctionPicture, kModulePicture}) {
        RegisterImage(LoadResourcePicture(name), name);
        const QString large = name + QStringLiteral("@2x");
        RegisterImage(LoadResourcePicture(large), large);
    }
}

void BuildOutline(TSourceMgt& model, TProgressGauge* gauge, TStatusSink* status, TOutline& tree) {
    RegisterNavigatorPictures();
    ShowStatus(status, QStringLiteral("Loading Enhanced Function Outline. Please Wait ..."));
    const int n = model.FileCount();
    int k = 0;
    SetGauge(gauge, 0);
    tree.Clear();
    tree.setUpdatesEnabled(false);
    for (const auto& file : model.Files) {
        Yield();
        if (gauge) {
            ++k;
            // With three files the gauge shows 33, 67 and 100.
            SetGauge(gauge, static_cast<int>(Round(static_cast<double>(k) / n * 100)));
        }
        // Only forms have separate open and closed pictures; any other file shows the module
        // picture in both states. The extension is compared with its dot and in either case.
        const bool form = file->Ext.compare(QStringLiteral(".FRM"), Qt::CaseInsensitive) == 0;
        const int fileNode = tree.Add(0, file->FileName, form ? kFormOpenPicture : kModulePicture,
                                      form ? kFormClosePicture : kModulePicture);
        Yield();
        tree.SetData(fileNode, file.get());
        tree.SetHint(fileNode, FileHint(*file));
        // Taken by reference because the node keeps the address: that of a copy would match
        // nothing in the model later.
        for (const TSourceProc& proc : file->Procs) {
            const int procNode =
                tree.AddChild(fileNode, proc.Name, kFunctionPicture, kFunctionPicture, &proc);
            tree.SetHint(procNode, ProcHint(*file, proc));
        }
    }
    tree.setUpdatesEnabled(true);
    SetGauge(gauge, 0);
}

QString FileHint(const TSourceFile& file) {
    const QString path = PathToOpen(file);
    if (file.Procs.empty()) return path + QStringLiteral("\nNo procedures: prints as a whole");
    if (file.Procs.size() == 1) return path + QStringLiteral("\n1 procedure");
    return path + QStringLiteral("\n%1 procedures").arg(file.Procs.size());
}

QString ProcHint(const TSourceFile& file, const TSourceProc& proc) {
    const int first = proc.StartLine + 1;
    const int last = proc.StartLine + proc.LineCount;
    if (last <= first) return QStringLiteral("Line %1 of %2").arg(first).arg(file.FileName);
    return QStringLiteral("Lines %1 to %2 of %3").arg(first).arg(last).arg(file.FileName);
}

} // namespace vellix
