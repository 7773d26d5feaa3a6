/*
 * Loads a font from one settings section and writes it back under the same seven keys.
 * Constructors given a section first put the defaults into the TFont base and then run Read, which
 * falls back on the name and style already held, so those must be set before it. Fallbacks for
 * size and colour are passed as arguments.
 */
#include "layout/RWFont.h"

#include "platform/settings/IniFile.h"

#include <cstdint>

namespace vellix {

namespace {
const QString kName = QStringLiteral("TName");
const QString kSize = QStringLiteral("TSize");
const QString kBold = QStringLiteral("TypeBold");
const QString kItalic = QStringLiteral("TypeItalic");
const QString kUnderline = QStringLiteral("TypeUnderline");
const QString kStrikeout = QStringLiteral("TypeStrikeout");
const QString kColor = QStringLiteral("TypeColor");
} // namespace

TRWFont::TRWFont() = default;

TRWFont::TRWFont(const QString& fileName, const QString& section, const QString& defaultFace,
                 int defaultSize, TFontStyle defaultStyle)
    : TFont(defaultFace, defaultSize) {
    Style = defaultStyle;
    if (!fileName.isEmpty()) Read(TIniFile(fileName), section, defaultSize, kBlack);
}

TRWFont::TRWFont(const TIniFile& file, const QString& section, const QString& defaultFace,
                 int defaultSize, TFontStyle defaultStyle)
    : TFont(defaultFace, defaultSize) {
    Style = defaultStyle;
    Read(file, section, defaultSize, kBlack);
}

TRWFont::TRWFont(const TIniFile& file, const QString& section, const TFont& defaults)
    : TFont(defaults) {
    Read(file, section, defaults.Size(), defaults.Color);
}

// The default size is narrowed like one from the file: 65546 becomes 10.
void TRWFont::Read(const TIniFile& file, const QString& section, int defaultSize,
                   TColor defaultColor) {
    Name = file.ReadString(section, kName, Name);
    // The size is a 16-bit field: a larger number keeps its low bits, like every such setting.
    SetSize(static_cast<std::int16_t>(file.ReadInteger(section, kSize, defaultSize)));
    // Copied before Style is cleared, because the reads below fall back on it: with a bold default
    // and a section holding only TypeItalic=1, the font ends up bold and italic.
    const TFontStyle defaults = Style;
    Style = {};
    Style.Bold = file.ReadBool(section, kBold, defaults.Bold);
    Style.Italic = file.ReadBool(section, kItalic, defaults.Italic);
    Style.Underline = file.ReadBool(section, kUnderline, defaults.Underline);
    Style.StrikeOut = file.ReadBool(section, kStrikeout, defaults.StrikeOut);
    Color = static_cast<TColor>(
        file.ReadInteger(section, kColor, static_cast<std::int32_t>(defaultColor)));
}

bool TRWFont::WriteFont(TIniFile& file, const QString& section) const {
    // The chain stops at the first false, so the order of the operands decides which keys a failed
    // write leaves behind.
    return file.WriteString(section, kName, Name) && file.WriteInteger(section, kSize, Size()) &&
           file.WriteBool(section, kBold, Style.Bold) &&
           file.WriteBool(section, kItalic, Style.Italic) &&
           file.WriteBool(section, kUnderline, Style.Underline) &&
           file.WriteBool(section, kStrikeout, Style.StrikeOut) &&
           file.WriteInteger(section, kColor, static_cast<std::int32_t>(Color));
}

bool TRWFont::WriteFont(const QString& fileName, const QString& section, QString* errorText) const {
    TIniFile file(fileName);
    const bool written = WriteFont(file, section);
    // Assigned after a successful write too, so the caller's earlier text is replaced either way.
    if (errorText) *errorText = file.ErrorText();
    return written;
}

} // namespace vellix
