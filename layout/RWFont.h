#pragma once
// A font that reads itself from one section of the settings file and writes itself back, with
// the keys TName, TSize, TypeBold, TypeItalic, TypeUnderline, TypeStrikeout and TypeColor.

#include "platform/drawing/Graphics.h"

#include <QString>

namespace vellix {

class TIniFile;

class TRWFont : public TFont {
public:
    // "arial", 10 points, no style, colour 0.
    TRWFont();
    // Takes the defaults (colour 0), then every key the section holds. A style key that is
    // present decides its style alone, so a key written as 0 removes a default style. An
    // empty file name reads nothing: the font is the defaults as given.
    TRWFont(const QString& fileName, const QString& section, const QString& defaultFace,
            int defaultSize, TFontStyle defaultStyle);
    TRWFont(const TIniFile& file, const QString& section, const QString& defaultFace,
            int defaultSize, TFontStyle defaultStyle);
    // The same with every default, the colour too, taken from `defaults`.
    TRWFont(const TIniFile& file, const QString& section, const TFont& defaults);

    // Writes the seven keys in the order above, each as a write of its own; the first write
    // that fails ends it, with what was written before it left in the file. False then, and
    // the file's ErrorText says why.
    bool WriteFont(TIniFile& file, const QString& section) const;
    // The same on the settings file of that name; errorText, when given, receives the
    // message of a failed write.
    bool WriteFont(const QString& fileName, const QString& section,
                   QString* errorText = nullptr) const;

private:
    void Read(const TIniFile& file, const QString& section, int defaultSize, TColor defaultColor);
};

} // namespace vellix
