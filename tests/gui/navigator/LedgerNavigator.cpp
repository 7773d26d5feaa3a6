/*
 * Reads the bundled example project into a model, analyses it and builds the navigator's project
 * outline from it, in that order, since the procedures a test asks for have to be in the model
 * first. Lookups by name return references into the model, and the addresses of those objects are
 * the data its outline nodes carry, so a name leads to a node index through FindData. Moves and
 * removals then go through the window's own click handlers.
 */
#include "LedgerNavigator.h"

#include "model/ProjectFile.h"

#include <gtest/gtest.h>

namespace vellix::test {

QString OutlineShape(const TOutline& outline, int first) {
    QStringList parts;
    // Index 0 means no node and ends the walk over the siblings. An empty outline starts at 0, so
    // node 1 is not asked for when it doesn't exist.
    for (int index = outline.ItemCount() > 0 ? first : 0; index != 0;) {
        const TOutlineNode node = *outline.Item(index);
        QString part = node.Text;
        if (node.FirstChild != 0) part += u'(' + OutlineShape(outline, node.FirstChild) + u')';
        parts.append(part);
        index = node.NextSibling;
    }
    return parts.join(u',');
}

QStringList Marks(const TSourceMgt& model) {
    QStringList marks;
    for (const auto& file : model.Files) {
        if (file->WholeFile) marks.append(file->FileName + u'*');
        // The procedures are listed even when the file is already marked whole, so a file chosen
        // whole gives "F*" followed by "F:P" for each selected procedure.
        for (const TSourceProc& proc : file->Procs)
            if (proc.Selected) marks.append(file->FileName + u':' + proc.Name);
    }
    return marks;
}

QStringList PrintedFiles(const TSourceMgt& model) {
    QStringList files;
    for (const auto& file : model.Files)
        if (TSourceMgt::FileHasSelection(*file)) files.append(file->FileName);
    return files;
}

LedgerNavigator::LedgerNavigator() {
    const TProjectReadResult read =
        ReadProjectFile(model, SourcePath("examples/ledger/Ledger.vbp"), {}, {});
    EXPECT_TRUE(read.Valid);
    model.Analyze(nullptr, nullptr);
    window.BuildOutline(model, &gauge, &status, *window.OLSource);
}

TSourceFile& LedgerNavigator::File(const QString& fileName) {
    for (const auto& file : model.Files)
        if (file->FileName == fileName) return *file;
    ADD_FAILURE() << "no file " << fileName.toStdString();
    // A reference has to be returned even after the failure is recorded, so the first file stands
    // in; this needs a model with at least one file.
    return *model.Files.front();
}

TSourceProc& LedgerNavigator::Proc(const QString& fileName, const QString& procName) {
    TSourceFile& file = File(fileName);
    for (TSourceProc& proc : file.Procs)
        if (proc.Name == procName) return proc;
    ADD_FAILURE() << "no procedure " << procName.toStdString();
    return file.Procs.front();
}

int LedgerNavigator::SourceNode(const QString& fileName, const QString& procName) {
    if (procName.isEmpty()) return window.OLSource->FindData(&File(fileName));
    return window.OLSource->FindData(&Proc(fileName, procName));
}

void LedgerNavigator::Add(const QString& fileName, const QString& procName) {
    window.OLSource->SetSelectedItem(SourceNode(fileName, procName));
    window.MnuMoveSelectedClick();
}

void LedgerNavigator::Remove(const QString& fileName, const QString& procName) {
    const void* data = procName.isEmpty() ? static_cast<const void*>(&File(fileName))
                                          : static_cast<const void*>(&Proc(fileName, procName));
    window.OLSelection->SetSelectedItem(window.OLSelection->FindData(data));
    window.RemoveSelection1Click();
}

} // namespace vellix::test
