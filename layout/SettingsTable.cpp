#include "layout/SettingsTable.h"

#include <QLatin1String>

namespace vellix {

namespace {

using K = TSettingKind;
using S = TPrintSettings;

// One builder per kind, so that a row's kind always matches the type of its field.
constexpr TSetting Text(const char* section, const char* key, QString S::*member, const char* field,
                        const char* defaultText) {
    return {K::Text, section, key, field, member, 0, defaultText};
}
constexpr TSetting Bool(const char* section, const char* key, bool S::*member, const char* field,
                        bool defaultValue) {
    return {K::Bool, section, key, field, member, defaultValue};
}
constexpr TSetting Int8(const char* section, const char* key, std::uint8_t S::*member,
                        const char* field, std::int32_t defaultValue) {
    return {K::Int8, section, key, field, member, defaultValue};
}
constexpr TSetting Int16(const char* section, const char* key, std::int16_t S::*member,
                         const char* field, std::int32_t defaultValue) {
    return {K::Int16, section, key, field, member, defaultValue};
}
constexpr TSetting Color(const char* section, const char* key, TColor S::*member, const char* field,
                         std::int32_t defaultValue) {
    return {K::Color, section, key, field, member, defaultValue};
}
// Every font defaults to "arial", 10 points, no style, colour 0.
constexpr TSetting Font(const char* section, TRWFont S::*member, const char* field) {
    return {K::Font, section, "", field, member, 10, "arial"};
}
// A font whose absent keys are another font's: what a section leaves out follows that font.
constexpr TSetting FontAfter(const char* section, TRWFont S::*member, const char* field,
                             TRWFont S::*defaults) {
    return {K::Font, section, "", field, member, 10, "arial", 0, defaults};
}
constexpr TSetting Picture(int index, const char* key, std::array<bool, 6> S::*member,
                           const char* field, bool defaultValue) {
    return {K::Picture, "GENERAL", key, field, member, defaultValue, "", index};
}
constexpr TSetting BracketAll(const char* section, const char* key, bool defaultValue) {
    return {K::BracketAll, section, key, "", std::monostate{}, defaultValue};
}
constexpr TSetting Bracket(const char* key, bool S::*member, const char* field) {
    return {K::Bracket, "BRACKETS", key, field, member, 1};
}
template <class T> constexpr TSetting Derived(T S::*member, const char* field) {
    return {K::Derived, "", "", field, member};
}
constexpr TSetting Unread(const char* section, const char* key) {
    return {K::Unread, section, key, "", std::monostate{}};
}

// The member and its name, written once.
#define FIELD(name) &TPrintSettings::name, #name

// Every print setting, in the order of TPrintSettings. Sections and keys are in the letter case the
// dialogs write (a new key is written so; an existing key keeps the file's case).
constexpr TSetting kSettings[] = {
    Text("PAGELAYOUT", "Header", FIELD(Header), "Unknown Identifier"),
    Text("PAGELAYOUT", "Footer", FIELD(Footer), "%p"),
    BracketAll("BRACKETS", "BracketAll", true),
    Bracket("If", FIELD(BracketIf)),
    Bracket("IfElse", FIELD(BracketIfElse)),
    Bracket("Select", FIELD(BracketSelect)),
    Bracket("For", FIELD(BracketFor)),
    Bracket("Do", FIELD(BracketDo)),
    Bracket("While", FIELD(BracketWhile)),
    Derived(FIELD(AnyBracket)), // at least one of the six kinds
    Int8("BRACKETS", "NestedIndent", FIELD(NestedIndent), 3),
    Int8("BRACKETS", "InitIndent", FIELD(InitIndent), 2),
    Bool("BRACKETS", "MultiColor", FIELD(MultiColor), true),
    Color("BRACKETS", "Color", FIELD(BracketColor), 0),
    Int16("GENERAL", "TabsToSpaces", FIELD(TabsToSpaces), 3),
    Text("GENERAL", "NextLineInd", FIELD(NextLineInd), "=>"),
    Bool("GENERAL", "IndentContinuedLines", FIELD(IndentContinuedLines), true),
    Text("GENERAL", "Comment Delimiter", FIELD(CommentDelimiter), "*"),
    Bool("GENERAL", "LineBeforeFcn", FIELD(LineBeforeFcn), true),
    Text("INLINECOMMANDS", "Indicator", FIELD(InlineIndicator), "///"),
    Bool("PAGELAYOUT", "TwoPage", FIELD(TwoPage), true),
    Unread("PAGELAYOUT", "OnePage"), // the page setup dialog's other radio button
    Bool("GENERAL", "ShadeBoxEmulation", FIELD(ShadeBoxEmulation), false),
    Int8("GENERAL", "ShadeBoxHeight", FIELD(ShadeBoxHeight), 2),
    Picture(0, "NLIPicture0", FIELD(NLIPicture), true), // the text indicator
    Picture(1, "NLIPicture1", FIELD(NLIPicture), false),
    Picture(2, "NLIPicture2", FIELD(NLIPicture), false),
    Picture(3, "NLIPicture3", FIELD(NLIPicture), false),
    Picture(4, "NLIPicture4", FIELD(NLIPicture), false),
    Picture(5, "NLIPicture5", FIELD(NLIPicture), false),
    Derived(FIELD(NextLinePicture)), // the first chosen picture's image name
    Bool("REPORTS", "TitlePage", FIELD(TitlePage), false),
    Bool("REPORTS", "TOC", FIELD(TableOfContents), false),
    Bool("REPORTS", "FunctionIndex", FIELD(FunctionIndex), false),
    Text("PROJECT INFO", "Project Name", FIELD(ProjectName), "project name"),
    Text("PROJECT INFO", "Produced By", FIELD(ProducedBy), "thornquell"),
    Text("PROJECT INFO", "Client Name", FIELD(ClientName), "marlowby"),
    Text("PROJECT INFO", "Watermark", FIELD(Watermark), "thornquell"),
    Int8("GENERAL", "FileSep", FIELD(FileSep), 2),
    Int16("MARGINS", "Left", FIELD(MarginLeft), 50),
    Int16("MARGINS", "Top", FIELD(MarginTop), 50),
    Int16("MARGINS", "Right", FIELD(MarginRight), 50),
    Int16("MARGINS", "Bottom", FIELD(MarginBottom), 50),
    Font("Header", FIELD(HeaderFont)),
    Font("Footer", FIELD(FooterFont)),
    Font("Code", FIELD(CodeFont)),
    Font("Functions", FIELD(FunctionsFont)),
    Unread("FONTS", "Header"), // the font dialog's sample texts
    Unread("FONTS", "Footer"),
    Unread("FONTS", "Code"),
    Unread("FONTS", "Functions"),
    // Read and kept, though nothing acts on them; no dialog writes them.
    Int16("BRACKETS", "looplines", FIELD(LoopLines), 0),
    Bool("INLINECOMMANDS", "enable", FIELD(InlineEnable), true),
    // Line numbers beside the code: off unless set.
    Int16("PAGELAYOUT", "linenumbersevery", FIELD(LineNumbersEvery), 0),
    Int16("GENERAL", "RectIndent", FIELD(RectIndent), 34),
    Bool("GENERAL", "skipobjectdecls", FIELD(SkipObjectDecls), false),
    Bool("FONTS", "autosize", FIELD(AutoSize), false),
    Int16("FONTS", "charscol", FIELD(CharsCol), 80),
    Bool("REPORTS", "globalvarindex", FIELD(GlobalVarIndex), false),
    // Follows the code font key by key, so a settings file without the section (every file
    // the old program wrote) draws comments as code, and "TypeItalic=1" alone is enough.
    FontAfter("comment", FIELD(CommentFont), &TPrintSettings::CodeFont),
    Text("GENERAL", "CodePage", FIELD(CodePage), ""),
    Bool("REPORTS", "IndexFileNames", FIELD(IndexFileNames), false),
    Int16("GENERAL", "FormDesigner", FIELD(FormDesigner), 0),
    Bool("REPORTS", "IndexCallers", FIELD(IndexCallers), false),
    // Like the comment font: without their sections, keywords and strings print as code.
    FontAfter("keyword", FIELD(KeywordFont), &TPrintSettings::CodeFont),
    FontAfter("string", FIELD(StringFont), &TPrintSettings::CodeFont),
    Text("PAGELAYOUT", "Paper", FIELD(Paper), "Letter"),
};

#undef FIELD

bool SameName(QStringView name, const char* tableName) {
    return name.compare(QLatin1String(tableName), Qt::CaseInsensitive) == 0;
}

} // namespace

std::span<const TSetting> SettingsTable() {
    return kSettings;
}

const TSetting* FindSetting(QStringView section, QStringView key) {
    for (const TSetting& row : kSettings) {
        if (row.Kind == TSettingKind::Derived || !SameName(section, row.Section)) continue;
        if (row.Kind != TSettingKind::Font) {
            if (SameName(key, row.Key)) return &row;
            continue;
        }
        for (const char* fontKey : kFontKeys)
            if (SameName(key, fontKey)) return &row;
    }
    return nullptr;
}

} // namespace vellix
