#pragma once
// The print settings of one build, filled from the settings file by LoadSettings. Margins are
// in hundredths of an inch as loaded; the engine converts them to page units once.
//
// Every field has its row in the settings table (layout/SettingsTable.cpp), which gives its
// section, key, kind and default: a new setting is a field here and a row there, and the
// reader, the writer and the `--settings` JSON follow from the row.

#include "layout/RWFont.h"
#include "platform/drawing/Graphics.h"

#include <array>
#include <cstdint>
#include <QString>

namespace vellix {

struct TPrintSettings {
    QString Header, Footer;
    bool BracketIf = false, BracketIfElse = false, BracketSelect = false, BracketFor = false,
         BracketDo = false, BracketWhile = false;
    bool AnyBracket = false;
    std::uint8_t NestedIndent = 0, InitIndent = 0;
    bool MultiColor = false;
    TColor BracketColor = kBlack;
    std::int16_t TabsToSpaces = 0;
    QString NextLineInd;
    bool IndentContinuedLines = false;
    QString CommentDelimiter;
    bool LineBeforeFcn = false;
    QString InlineIndicator;
    bool TwoPage = false;
    bool ShadeBoxEmulation = false;
    std::uint8_t ShadeBoxHeight = 0;
    // Element 0 chooses the text indicator, 1 to 5 the continuation pictures.
    std::array<bool, 6> NLIPicture{};
    QString NextLinePicture; // image registry name; empty for none
    bool TitlePage = false, TableOfContents = false, FunctionIndex = false;
    QString ProjectName, ProducedBy, ClientName, Watermark;
    std::uint8_t FileSep = 0;
    std::int16_t MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;
    TRWFont HeaderFont, FooterFont, CodeFont, FunctionsFont;

    // Read from the file and kept, though nothing acts on them (inline commands are
    // recognised whatever InlineEnable says).
    std::int16_t LoopLines = 0;
    bool InlineEnable = false;
    // Every n-th source line shows its number in its file; 0 (or less) numbers none.
    std::int16_t LineNumbersEvery = 0;
    std::int16_t RectIndent = 0;
    bool SkipObjectDecls = false;
    bool AutoSize = false;
    std::int16_t CharsCol = 0;
    bool GlobalVarIndex = false;
    // The comment part of code lines is drawn in it when it differs from CodeFont; a key its
    // section leaves out is the code font's.
    TRWFont CommentFont;
    // The code page source and project files are decoded with ("932", "windows-1250",
    // "Shift_JIS" ...); empty for UTF-8 when a file is valid UTF-8, else Windows-1252.
    QString CodePage;
    // Index entries of a name that more than one printed file uses show their file's name.
    bool IndexFileNames = false;
    // What a form's designer block (the controls and their properties before the code) prints
    // as: 0 the block as it stands, 1 nothing, 2 a control tree; any other value as 0.
    std::int16_t FormDesigner = 0;
    // Index entries also list the pages that reference their procedure.
    bool IndexCallers = false;
    // VB's reserved words and its string literals in the code part of a line are drawn in
    // these when they differ from CodeFont; like the comment font, a key their sections
    // leave out is the code font's.
    TRWFont KeywordFont;
    TRWFont StringFont;
    // The paper the pages are laid out for, by name ("Letter", "A4", "Legal", "A3"); a name
    // no paper has reads as Letter.
    QString Paper;
};

} // namespace vellix
