/*
 * Turns edits of the selection outline into marks on the model's files and procedures, and keeps
 * the two in step. An edit starts from a node number, reads the node's data and has Resolve find
 * the model record at that address; only then are marks set or cleared and nodes moved. Node
 * numbers start at 1, with 0 for none, and shift as nodes come and go, so nodes are found again by
 * their data after a deletion.
 */
#include "gui/navigator/PrintSelection.h"

#include "gui/navigator/SourceOutline.h"
#include "model/SourceMgt.h"

#include <QSet>

namespace vellix {

QString TPrintSelection::LoneProcText(const QString& procText, const TSourceFile& file) {
    return procText + QStringLiteral(" (") + file.FileName + u')';
}

TPrintSelection::TPrintSelection(TOutline& source, TOutline& selection)
    : source_(source), selection_(selection) {}

void TPrintSelection::SetModel(TSourceMgt* model) {
    if (model != model_) {
        // Only the outline is emptied here; the marks of the model shown before stay as they are.
        selection_.Clear();
        model_ = model;
        return;
    }
    DropStaleNodes();
}

// Searches the model for a record at the address `data` and hands out the model's own pointer. The
// result is empty without a model, for the end marker's null data and for a node whose record is
// gone, so callers test File first and then Proc to tell a file from a procedure.
TPrintSelection::Ref TPrintSelection::Resolve(TOutlineData data) const {
    if (!model_ || !data) return {};
    for (const auto& file : model_->Files) {
        if (file.get() == data) return {file.get(), nullptr};
        for (TSourceProc& proc : file->Procs)
            if (&proc == data) return {file.get(), &proc};
    }
    return {};
}

int TPrintSelection::EndMarker() const {
    const int count = selection_.topLevelItemCount();
    // Top-level items count from 0, so with three of them the marker is item 2. This holds as long
    // as new top-level nodes are inserted at the marker and not after it.
    return count == 0 ? 0 : selection_.IndexOf(selection_.topLevelItem(count - 1));
}

int TPrintSelection::AddToSelection(int sourceIndex) {
    const std::optional<TOutlineNode> node = source_.Item(sourceIndex);
    if (!node) return 0;
    const Ref ref = Resolve(node->Data);
    if (!ref.File) return 0;
    // The marker comes after the checks above, so a node that names nothing leaves an empty
    // outline empty, and before the adding below, which inserts at EndMarker().
    if (selection_.ItemCount() == 0) {
        const int end = selection_.Add(0, kEndMarker, TOutline::kNoPicture, TOutline::kNoPicture);
        selection_.SetHint(end, QStringLiteral("The end of the print selections"));
    }
    return ref.Proc ? AddProc(*node, *ref.File, *ref.Proc) : AddFile(*node, *ref.File);
}

int TPrintSelection::AddFile(const TOutlineNode& node, TSourceFile& file) {
    file.WholeFile = true;
    int fileNode = selection_.FindData(&file);
    if (fileNode == 0) {
        fileNode = selection_.Insert(EndMarker(), node.Text, node.Picture1, node.Picture2, &file);
        selection_.SetHint(fileNode, node.Hint);
    }
    // Every procedure goes (back) under the file's node in file order, also those chosen
    // on their own before, so adding a file again puts its procedures in order.
    for (int child = node.FirstChild; child != 0;) {
        const std::optional<TOutlineNode> procNode = source_.Item(child);
        // Stepping on before the checks lets `continue` skip a child without looping on it
        // forever.
        child = procNode->NextSibling;
        const Ref ref = Resolve(procNode->Data);
        if (!ref.Proc) continue;
        if (const int old = selection_.FindData(ref.Proc); old != 0) {
            selection_.Delete(old);
            // The deleted node may have stood before the file. With a lone procedure at 1 and its
            // file at 2, deleting 1 moves the file to 1.
            fileNode = selection_.FindData(&file);
        }
        ref.Proc->Selected = true;
        const int added = selection_.AddChild(fileNode, procNode->Text, kFunctionPicture,
                                              kFunctionPicture, ref.Proc);
        selection_.SetHint(added, procNode->Hint);
    }
    selection_.SetExpanded(fileNode, true);
    return fileNode;
}

int TPrintSelection::AddProc(const TOutlineNode& node, TSourceFile& file, TSourceProc& proc) {
    proc.Selected = true;
    // A procedure already shown, alone or under its file, keeps its node and gets no second one.
    if (const int existing = selection_.FindData(&proc); existing != 0) return existing;
    int added = 0;
    if (const int fileNode = selection_.FindData(&file); fileNode != 0) {
        added = selection_.AddChild(fileNode, node.Text, node.Picture1, node.Picture2, &proc);
        selection_.SetExpanded(fileNode, true);
    } else {
        added = selection_.Insert(EndMarker(), LoneProcText(node.Text, file), node.Picture1,
                                  node.Picture2, &proc);
    }
    selection_.SetHint(added, node.Hint);
    return added;
}

int TPrintSelection::AddSelected() {
    int last = 0;
    // Adding changes only the selection outline, so the source numbers in this list stay valid
    // throughout.
    for (const int index : source_.SelectedItems())
        if (const int added = AddToSelection(index); added != 0) last = added;
    return last;
}

void TPrintSelection::RemoveFromSelection(int selectionIndex) {
    if (selection_.ItemCount() == 0) return;
    const std::optional<TOutlineNode> node = selection_.Item(selectionIndex);
    if (!node) return;
    const Ref ref = Resolve(node->Data);
    // The end marker resolves to nothing and is left standing here.
    if (!ref.File) return;
    if (ref.Proc) {
        ref.Proc->Selected = false;
    } else {
        ref.File->WholeFile = false;
        TSourceMgt::ClearProcSelection(*ref.File);
    }
    selection_.Delete(selectionIndex);
}

void TPrintSelection::RemoveSelected() {
    // Numbers shift with each removal, and a file's removal takes its procedures along, so
    // the chosen nodes are remembered by what they name.
    std::vector<TOutlineData> chosen;
    for (const int index : selection_.SelectedItems())
        chosen.push_back(selection_.Item(index)->Data);
    // A procedure chosen along with its file may already be gone by its turn; FindData then gives
    // 0 and it is skipped.
    for (const TOutlineData data : chosen)
        if (const int index = selection_.FindData(data); index != 0) RemoveFromSelection(index);
}

void TPrintSelection::RemoveAll() {
    if (model_)
        for (const auto& file : model_->Files)
            TSourceMgt::SetFileSelection(*file, false);
    selection_.Clear();
}

void TPrintSelection::DropStaleNodes() {
    QSet<TOutlineData> known;
    if (model_)
        for (const auto& file : model_->Files) {
            known.insert(file.get());
            for (const TSourceProc& proc : file->Procs)
                known.insert(&proc);
        }
    // From the last node back, so that the numbers still to be looked at do not move.
    for (int index = selection_.ItemCount(); index > 0; --index) {
        const std::optional<TOutlineNode> node = selection_.Item(index);
        // Null data spares the marker. Without a model `known` is empty, and every node that
        // carries data goes.
        if (node && node->Data && !known.contains(node->Data)) selection_.Delete(index);
    }
}

} // namespace vellix
