/*
 * Sets print marks on the source model from the specs given, or on every file when there are none.
 * Marks add up over the specs: nothing here clears one set earlier.
 */
#include "job/Selection.h"

#include "model/SourceMgt.h"

namespace vellix {

namespace {

TSourceFile* FileNamed(TSourceMgt& model, const QString& name) {
    // The first match wins when two files share a name.
    for (auto& file : model.Files)
        if (file->FileName.compare(name, Qt::CaseInsensitive) == 0) return file.get();
    return nullptr;
}

TSourceProc* ProcNamed(TSourceFile& file, const QString& name) {
    // An exact pass runs first so that with procedures "load" and "Load", in that order, asking
    // for "Load" finds the second rather than the first.
    for (auto& proc : file.Procs)
        if (proc.Name == name) return &proc;
    for (auto& proc : file.Procs)
        if (proc.Name.compare(name, Qt::CaseInsensitive) == 0) return &proc;
    return nullptr;
}

} // namespace

void SelectEverything(TSourceMgt& model) {
    for (auto& file : model.Files)
        TSourceMgt::SetFileSelection(*file, true);
}

TJobResult SelectForPrinting(TSourceMgt& model, const QStringList& specs) {
    if (specs.isEmpty()) {
        SelectEverything(model);
        return {};
    }
    for (const QString& spec : specs) {
        const qsizetype colon = spec.indexOf(u':');
        // Split at the first colon: "Main.frm:Form_Load" has it at index 8, giving "Main.frm" and
        // "Form_Load".
        const QString fileName = colon < 0 ? spec : spec.left(colon);
        TSourceFile* file = FileNamed(model, fileName);
        if (!file)
            return TJobResult::Failure(TJobError::Selection,
                                       QStringLiteral("the project has no file ") + fileName);
        if (colon < 0) {
            TSourceMgt::SetFileSelection(*file, true);
            continue;
        }
        const QString procName = spec.mid(colon + 1);
        TSourceProc* proc = ProcNamed(*file, procName);
        if (!proc)
            return TJobResult::Failure(TJobError::Selection,
                                       fileName + QStringLiteral(" has no procedure ") + procName);
        proc->Selected = true;
    }
    return {};
}

} // namespace vellix
