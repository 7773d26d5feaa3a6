#include "cli/SettingsJson.h"

#include "cli/JsonWriter.h"
#include "layout/LoadSettings.h"
#include "layout/PrintSettings.h"

namespace vellix::cli {

namespace {

void FontValue(JsonWriter& json, const TFont& font) {
    json.BeginObject(true);
    json.Key("Name").Value(font.Name);
    json.Key("Size").Value(font.Size());
    json.Key("Height").Value(font.Height());
    json.Key("Bold").Value(font.Style.Bold);
    json.Key("Italic").Value(font.Style.Italic);
    json.Key("Underline").Value(font.Style.Underline);
    json.Key("StrikeOut").Value(font.Style.StrikeOut);
    json.Key("Color").Value(static_cast<long long>(font.Color));
    json.EndObject();
}

} // namespace

QByteArray SettingsJson(const QString& settingsFile, const TPrintSettings& s,
                        const TSettingsLayout& layout) {
    JsonWriter json;
    json.BeginObject();
    json.Key("SettingsFile").Value(settingsFile);
    json.Key("Header").Value(s.Header);
    json.Key("Footer").Value(s.Footer);
    json.Key("BracketIf").Value(s.BracketIf);
    json.Key("BracketIfElse").Value(s.BracketIfElse);
    json.Key("BracketSelect").Value(s.BracketSelect);
    json.Key("BracketFor").Value(s.BracketFor);
    json.Key("BracketDo").Value(s.BracketDo);
    json.Key("BracketWhile").Value(s.BracketWhile);
    json.Key("AnyBracket").Value(s.AnyBracket);
    json.Key("NestedIndent").Value(int{s.NestedIndent});
    json.Key("InitIndent").Value(int{s.InitIndent});
    json.Key("MultiColor").Value(s.MultiColor);
    json.Key("BracketColor").Value(static_cast<long long>(s.BracketColor));
    json.Key("TabsToSpaces").Value(int{s.TabsToSpaces});
    json.Key("NextLineInd").Value(s.NextLineInd);
    json.Key("IndentContinuedLines").Value(s.IndentContinuedLines);
    json.Key("CommentDelimiter").Value(s.CommentDelimiter);
    json.Key("LineBeforeFcn").Value(s.LineBeforeFcn);
    json.Key("InlineIndicator").Value(s.InlineIndicator);
    json.Key("TwoPage").Value(s.TwoPage);
    json.Key("ShadeBoxEmulation").Value(s.ShadeBoxEmulation);
    json.Key("ShadeBoxHeight").Value(int{s.ShadeBoxHeight});
    json.Key("NLIPicture").BeginArray(true);
    for (const bool chosen : s.NLIPicture)
        json.Value(chosen);
    json.EndArray();
    json.Key("NextLinePicture").Value(s.NextLinePicture);
    json.Key("TitlePage").Value(s.TitlePage);
    json.Key("TableOfContents").Value(s.TableOfContents);
    json.Key("FunctionIndex").Value(s.FunctionIndex);
    json.Key("ProjectName").Value(s.ProjectName);
    json.Key("ProducedBy").Value(s.ProducedBy);
    json.Key("ClientName").Value(s.ClientName);
    json.Key("Watermark").Value(s.Watermark);
    json.Key("FileSep").Value(int{s.FileSep});
    json.Key("MarginLeft").Value(int{s.MarginLeft});
    json.Key("MarginTop").Value(int{s.MarginTop});
    json.Key("MarginRight").Value(int{s.MarginRight});
    json.Key("MarginBottom").Value(int{s.MarginBottom});
    json.Key("HeaderFont");
    FontValue(json, s.HeaderFont);
    json.Key("FooterFont");
    FontValue(json, s.FooterFont);
    json.Key("CodeFont");
    FontValue(json, s.CodeFont);
    json.Key("FunctionsFont");
    FontValue(json, s.FunctionsFont);
    json.Key("LoopLines").Value(int{s.LoopLines});
    json.Key("InlineEnable").Value(s.InlineEnable);
    json.Key("LineNumbersEvery").Value(int{s.LineNumbersEvery});
    json.Key("RectIndent").Value(int{s.RectIndent});
    json.Key("SkipObjectDecls").Value(s.SkipObjectDecls);
    json.Key("AutoSize").Value(s.AutoSize);
    json.Key("CharsCol").Value(int{s.CharsCol});
    json.Key("GlobalVarIndex").Value(s.GlobalVarIndex);
    json.Key("CommentFont");
    FontValue(json, s.CommentFont);
    json.Key("BracketGutter").Value(int{layout.BracketGutter});
    json.Key("Orientation").Value(layout.Landscape ? "landscape" : "portrait");
    json.EndObject();
    return json.Text();
}

} // namespace vellix::cli
