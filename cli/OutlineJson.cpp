/*
 * Turns the source model into one JSON object: the input's name, kind and validity, then the files
 * in model order with their procedures nested inside. When the outline of a build is passed as
 * well, each model file is first paired with its printed entry, and that entry is then used to
 * pair the file's procedures. A pairing that succeeds adds "Sheet" and "Page" to the object. One
 * that fails leaves both keys out, so a reader of the JSON tests for their presence.
 */
#include "cli/OutlineJson.h"

#include "cli/JsonWriter.h"
#include "model/SourceMgt.h"
#include "render/ListingOutline.h"

#include <algorithm>

namespace vellix::cli {

namespace {

// The printed entry of a model file: its own in a project's listing; in a listing of lines
// (a single file or a text) the one entry there is, which a one-file model stands for.
const TOutlineFile* PrintedFile(const TListingOutline* printed, const TSourceMgt& model,
                                const TSourceFile& file) {
    // Without a build there is nothing to pair with, and the null result then travels through
    // PrintedProc too.
    if (!printed) return nullptr;
    const auto& files = printed->Files();
    // Files are matched by address, not by name, so the outline must come from a build of this
    // very model object; a second reading of the same project would match nothing.
    const auto own = std::find_if(files.begin(), files.end(),
                                  [&](const TOutlineFile& f) { return f.Source == &file; });
    if (own != files.end()) return &*own;
    // The fallback needs one file on both sides and an entry without a Source. With two model
    // files it would be unclear which of them the entry stands for.
    if (model.Files.size() == 1 && files.size() == 1 && files.front().Source == nullptr)
        return &files.front();
    return nullptr;
}

// A project's procedure by its index in the file; a listing's by the line its head is on.
const TOutlineProc* PrintedProc(const TOutlineFile* file, const TSourceProc& proc, int index) {
    // A file that did not print has no printed procedures, so the caller need not test for it.
    if (!file) return nullptr;
    const auto found = std::find_if(file->Procs.begin(), file->Procs.end(), [&](const auto& p) {
        return file->Source ? p.Proc == index : p.Line == proc.StartLine;
    });
    // A procedure left out of the printing is not in Procs and gives null.
    return found == file->Procs.end() ? nullptr : &*found;
}

// Adds its two keys to whichever object is open, so it must be called between that object's
// BeginObject and EndObject.
void WritePlace(JsonWriter& json, const TListingPlace& at) {
    json.Key("Sheet").Value(at.Sheet);
    json.Key("Page").Value(at.Page);
}

} // namespace

QByteArray OutlineJson(const QString& input, const QString& kind, bool valid,
                       const TSourceMgt& model, const TListingOutline* printed) {
    JsonWriter json;
    json.BeginObject();
    json.Key("input").Value(input);
    json.Key("kind").Value(kind);
    json.Key("valid").Value(valid);
    json.Key("files").BeginArray();
    for (const auto& file : model.Files) {
        const TOutlineFile* printedFile = PrintedFile(printed, model, *file);
        json.BeginObject();
        json.Key("FileName").Value(file->FileName);
        json.Key("Path").Value(file->Path);
        json.Key("Ext").Value(file->Ext);
        json.Key("FirstCodeLine").Value(file->FirstCodeLine);
        json.Key("LineCount").Value(file->LineCount);
        if (printedFile) WritePlace(json, printedFile->At);
        json.Key("Procs").BeginArray();
        // Counted by index because PrintedProc matches a project's procedures by position: the
        // third one here is looked up as Proc 2.
        for (std::size_t i = 0; i < file->Procs.size(); ++i) {
            const TSourceProc& proc = file->Procs[i];
            json.BeginObject(true);
            json.Key("Name").Value(proc.Name);
            json.Key("StartLine").Value(proc.StartLine);
            json.Key("LineCount").Value(proc.LineCount);
            json.Key("IsSub").Value(proc.IsSub);
            json.Key("IsPrivate").Value(proc.IsPrivate);
            json.Key("IsStatic").Value(proc.IsStatic);
            if (const TOutlineProc* p = PrintedProc(printedFile, proc, static_cast<int>(i)))
                WritePlace(json, p->At);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}

} // namespace vellix::cli
