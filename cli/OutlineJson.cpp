#include "cli/OutlineJson.h"

#include "cli/JsonWriter.h"
#include "model/SourceMgt.h"

namespace vellix::cli {

QByteArray OutlineJson(const QString& input, const QString& kind, bool valid,
                       const TSourceMgt& model) {
    JsonWriter json;
    json.BeginObject();
    json.Key("input").Value(input);
    json.Key("kind").Value(kind);
    json.Key("valid").Value(valid);
    json.Key("files").BeginArray();
    for (const auto& file : model.Files) {
        json.BeginObject();
        json.Key("FileName").Value(file->FileName);
        json.Key("Path").Value(file->Path);
        json.Key("Ext").Value(file->Ext);
        json.Key("FirstCodeLine").Value(file->FirstCodeLine);
        json.Key("LineCount").Value(file->LineCount);
        json.Key("Procs").BeginArray();
        for (const auto& proc : file->Procs) {
            json.BeginObject(true);
            json.Key("Name").Value(proc.Name);
            json.Key("StartLine").Value(proc.StartLine);
            json.Key("LineCount").Value(proc.LineCount);
            json.Key("IsSub").Value(proc.IsSub);
            json.Key("IsPrivate").Value(proc.IsPrivate);
            json.Key("IsStatic").Value(proc.IsStatic);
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
