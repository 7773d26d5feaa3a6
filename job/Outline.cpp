#include "job/Outline.h"

#include "job/PrintJob.h"
#include "model/SourceMgt.h"
#include "platform/files/PathNames.h"

#include <QFileInfo>

namespace vellix {

const TSourceMgt* OutlineModel(TPrintJob& job, std::unique_ptr<TSourceMgt>& holder) {
    if (job.Kind == TJobKind::jkNone) return nullptr;
    if (job.Kind == TJobKind::jkProject) {
        if (!job.Model) return nullptr;
        if (!job.Model->Analysed) job.Model->Analyze(nullptr, nullptr);
        return job.Model.get();
    }
    holder = std::make_unique<TSourceMgt>();
    auto file = std::make_unique<TSourceFile>();
    if (job.Kind == TJobKind::jkClipboard) {
        file->FileName = kClipboardFileName;
    } else {
        // A local path: its last component, even when it holds a colon or a backslash.
        file->FileName = QFileInfo(job.Path).fileName();
        file->Ext = UpperExtension(file->FileName);
    }
    // A text has no file; the outline names it the way the command line reads it.
    file->Path = job.Kind == TJobKind::jkClipboard ? QStringLiteral("-") : job.Path;
    file->Lines = std::make_unique<QStringList>(job.Lines.ToList());
    file->Loaded = true;
    holder->AddFile(std::move(file));
    holder->Analyze(nullptr, nullptr);
    return holder.get();
}

} // namespace vellix
