#pragma once
// The print selection as the navigator edits it: the project outline (files with their
// procedures, read only here), the selection outline, and the source model's marks, which
// each edit sets at once. The marks, not the selection outline, are what gets printed;
// the outline shows them and keeps the order in which the user chose things.
//
// A procedure chosen without its file stands at the top level and names its file ("Form_Load
// (frmMain.frm)"), since several files may have procedures of the same name; under its
// file's node it shows its name alone.
//
// The selection outline ends with a marker node, "-End-", that carries no data; files and
// procedures chosen on their own go before it. Nodes of both outlines carry pointers to the
// model's files and procedures; they are only ever compared with the model's own, never
// followed, so a node left over from a released model can do no harm.
//
// The outlines and the model belong to the caller and must outlive this object's use of them.

#include "gui/controls/outline/Outline.h"

#include <QString>

namespace vellix {

class TSourceMgt;
struct TSourceFile;
struct TSourceProc;

class TPrintSelection {
public:
    static inline const QString kEndMarker = QStringLiteral("-End-");

    TPrintSelection(TOutline& source, TOutline& selection);

    // The text of a procedure's node at the top level of the selection outline.
    static QString LoneProcText(const QString& procText, const TSourceFile& file);

    // The model the outlines show. A different model from before empties the selection
    // outline (its nodes name another project); the same model keeps it and only drops
    // nodes that no longer name a file or procedure of it.
    void SetModel(TSourceMgt* model);
    TSourceMgt* Model() const { return model_; }

    // Adds node `sourceIndex` of the project outline: a file as a whole with all its
    // procedures, or one procedure (under its file's node when the file is there). Returns
    // the selection node that stands for it, 0 when the node names nothing to print.
    int AddToSelection(int sourceIndex);
    // Every selected node of the project outline, in outline order; the last node added.
    int AddSelected();

    // Takes node `selectionIndex` out of the selection outline and clears its marks: a file
    // with all of its procedures, or one procedure. The end marker stays.
    void RemoveFromSelection(int selectionIndex);
    // Every selected node of the selection outline.
    void RemoveSelected();

    // Clears every mark of the model and empties the selection outline, end marker and all.
    void RemoveAll();

    // Number of the end marker in the selection outline; 0 while the outline is empty.
    int EndMarker() const;

private:
    struct Ref {
        TSourceFile* File = nullptr;
        TSourceProc* Proc = nullptr; // null for a file
    };
    Ref Resolve(TOutlineData data) const;
    int AddFile(const TOutlineNode& node, TSourceFile& file);
    int AddProc(const TOutlineNode& node, TSourceFile& file, TSourceProc& proc);
    void DropStaleNodes();

    TOutline& source_;
    TOutline& selection_;
    TSourceMgt* model_ = nullptr;
};

} // namespace vellix
