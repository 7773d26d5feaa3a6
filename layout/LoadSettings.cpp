#include "layout/LoadSettings.h"

#include "platform/drawing/ResourcePictures.h"
#include "platform/settings/IniFile.h"
#include "render/ImageRegistry.h"

namespace vellix {

namespace {

// The record holds 8- and 16-bit fields: a number outside their range keeps its low bits
// (NestedIndent=300 is 44).
std::uint8_t Low8(std::int32_t value) {
    return static_cast<std::uint8_t>(value);
}
std::int16_t Low16(std::int32_t value) {
    return static_cast<std::int16_t>(value);
}

QString PictureName(int n) {
    return QStringLiteral("NEXTLINE_") + QString::number(n);
}

TRWFont ReadFont(const TIniFile& file, const QString& section) {
    return TRWFont(file, section, QStringLiteral("arial"), 10, TFontStyle{});
}

} // namespace

// The keys are read in the order the engine has always read them, in lower case; the file's
// names compare without regard to case.
TSettingsLayout LoadSettings(TPrintSettings& s, const TIniFile& file,
                             const TPictureLoader& loadPicture) {
    const auto text = [&](const char* section, const char* key, const char* defaultValue) {
        return file.ReadString(QString::fromLatin1(section), QString::fromLatin1(key),
                               QString::fromLatin1(defaultValue));
    };
    const auto integer = [&](const char* section, const char* key, std::int32_t defaultValue) {
        return file.ReadInteger(QString::fromLatin1(section), QString::fromLatin1(key),
                                defaultValue);
    };
    const auto flag = [&](const char* section, const char* key, bool defaultValue) {
        return file.ReadBool(QString::fromLatin1(section), QString::fromLatin1(key), defaultValue);
    };

    s.Header = text("pagelayout", "header", "Unknown Identifier");
    s.Footer = text("pagelayout", "footer", "%p");

    if (flag("brackets", "bracketall", true)) {
        s.BracketIf = s.BracketIfElse = s.BracketSelect = true;
        s.BracketFor = s.BracketDo = s.BracketWhile = true;
    } else {
        s.BracketIf = flag("brackets", "if", true);
        s.BracketIfElse = flag("brackets", "ifelse", true);
        s.BracketSelect = flag("brackets", "select", true);
        s.BracketFor = flag("brackets", "for", true);
        s.BracketDo = flag("brackets", "do", true);
        s.BracketWhile = flag("brackets", "while", true);
    }

    s.LoopLines = Low16(integer("brackets", "looplines", 0));
    s.NestedIndent = Low8(integer("brackets", "nestedindent", 3));
    s.InitIndent = Low8(integer("brackets", "initindent", 2));
    s.MultiColor = flag("brackets", "multicolor", true);
    s.AnyBracket = s.BracketIf || s.BracketIfElse || s.BracketSelect || s.BracketFor ||
                   s.BracketDo || s.BracketWhile;

    s.TabsToSpaces = Low16(integer("general", "tabstospaces", 3));
    s.NextLineInd = text("general", "nextlineind", "=>");
    s.CommentDelimiter = text("general", "comment delimiter", "*");
    s.LineBeforeFcn = flag("general", "linebeforefcn", true);
    s.IndentContinuedLines = flag("general", "indentcontinuedlines", true);

    s.InlineEnable = flag("inlinecommands", "enable", true);
    s.InlineIndicator = text("inlinecommands", "indicator", "///");
    s.LineNumbersEvery = Low16(integer("pagelayout", "linenumbersevery", 0));

    s.BracketColor = static_cast<TColor>(integer("brackets", "color", 0));
    s.RectIndent = Low16(integer("general", "rectindent", 34));
    s.TwoPage = flag("pagelayout", "twopage", true);
    s.SkipObjectDecls = flag("general", "skipobjectdecls", false);
    s.ShadeBoxEmulation = flag("general", "shadeboxemulation", false);
    s.ShadeBoxHeight = Low8(integer("general", "shadeboxheight", 2));
    s.AutoSize = flag("fonts", "autosize", false);
    s.CharsCol = Low16(integer("fonts", "charscol", 80));

    s.TitlePage = flag("reports", "titlepage", false);
    s.TableOfContents = flag("reports", "toc", false);
    s.FunctionIndex = flag("reports", "functionindex", false);
    s.GlobalVarIndex = flag("reports", "globalvarindex", false);

    s.ProjectName = text("project info", "project name", "project name");
    s.ProducedBy = text("project info", "produced by", "thornquell");
    s.Watermark = text("project info", "watermark", "thornquell");
    s.ClientName = text("project info", "client name", "marlowby");

    s.FileSep = Low8(integer("general", "filesep", 2));
    s.MarginLeft = Low16(integer("margins", "left", 50));
    s.MarginRight = Low16(integer("margins", "right", 50));
    s.MarginTop = Low16(integer("margins", "top", 50));
    s.MarginBottom = Low16(integer("margins", "bottom", 50));

    s.HeaderFont = ReadFont(file, QStringLiteral("header"));
    s.FooterFont = ReadFont(file, QStringLiteral("footer"));
    s.CodeFont = ReadFont(file, QStringLiteral("code"));
    s.FunctionsFont = ReadFont(file, QStringLiteral("functions"));
    s.CommentFont = ReadFont(file, QStringLiteral("comment"));

    const TSettingsLayout layout{static_cast<std::int16_t>(6 * s.NestedIndent + s.InitIndent),
                                 s.TwoPage};

    static constexpr const char* kPictureKeys[] = {"nlipicture0", "nlipicture1", "nlipicture2",
                                                   "nlipicture3", "nlipicture4", "nlipicture5"};
    s.NLIPicture[0] = flag("general", kPictureKeys[0], true);
    for (int n = 1; n <= 5; ++n)
        s.NLIPicture[n] = flag("general", kPictureKeys[n], false);

    // With no picture chosen there is no picture: an engine that loads the settings again
    // must not keep the picture of an earlier choice.
    s.NextLinePicture.clear();
    for (int n = 1; n <= 5; ++n) {
        if (s.NLIPicture[n]) {
            s.NextLinePicture = PictureName(n);
            break;
        }
    }

    for (int n = 1; n <= 5; ++n) {
        const QString name = PictureName(n);
        if (!s.NLIPicture[n] || IsImageRegistered(name)) continue;
        const QImage picture = loadPicture ? loadPicture(name) : LoadResourcePicture(name);
        if (!RegisterImage(picture, name)) {
            s.NLIPicture[n] = false;
            s.NLIPicture[0] = true;
        }
    }
    return layout;
}

TSettingsLayout LoadSettings(TPrintSettings& settings, const QString& settingsFile) {
    return LoadSettings(settings, TIniFile(settingsFile));
}

} // namespace vellix
