#pragma once
// The streams of a PDF read back: content streams (a page's, a tiling pattern's cell, a
// Type 3 glyph's outline) and ToUnicode character maps, each checked the way a strict
// reader takes it. Problems are added to the list given, each led by `where`.

#include "PdfSyntax.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vellix::pdfread {

// What a content stream may name: the entries of the resources it is drawn with.
struct TContentNames {
    std::map<std::string, int> Fonts; // resource name -> bytes of each character code
    std::set<std::string> XObjects;
    std::set<std::string> Patterns;
    std::set<std::string> ColorSpaces;
};

enum class TContentKind {
    Page,
    UncolouredPattern, // a cell that takes its colour where it is used: sets none itself
    Glyph,             // a Type 3 glyph: starts with d0 or d1
};

struct TContentFacts {
    int Operators = 0;
    int TextShows = 0;
};

// Every operator known and given the operands it takes; graphics states saved and restored
// in pairs; text objects neither nested nor left open, and holding only what may stand in
// one; marked content closed; every font, picture, pattern and colour space it names in the
// resources; every shown string whole character codes of its font.
TContentFacts CheckContent(std::string_view content, const TContentNames& names, TContentKind kind,
                           const std::string& where, std::vector<std::string>& problems);

// Whether bytes are UTF-16BE without an unpaired surrogate.
bool IsValidUtf16(std::string_view bigEndian);

// A text string of the document (a title, an actual text): PDFDocEncoding bytes, or UTF-16BE
// after its byte order mark.
bool IsValidTextString(std::string_view bytes);

// Code -> the UTF-16BE bytes it stands for.
using TUnicodeMap = std::map<std::uint32_t, std::string>;

// A ToUnicode map whose codes are `codeBytes` long: the CMap's frame, its code space, and
// each block of at most a hundred entries holding as many as it says, every code inside the
// code space and mapped once, to text of whole UTF-16 characters.
TUnicodeMap CheckUnicodeMap(std::string_view cmap, int codeBytes, const std::string& where,
                            std::vector<std::string>& problems);

} // namespace vellix::pdfread
