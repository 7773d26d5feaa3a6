/*
 * Checks PDF content streams and ToUnicode maps, adding each problem as a line of text to the
 * caller's list. A content stream is read token by token: operands pile up until a keyword comes,
 * which is looked up in an operator table and checked against state carried from one operator to
 * the next. A ToUnicode map is read block by block into a map from character codes to UTF-16 text,
 * which is returned. Most problems let reading go on, so one call can report several, while a
 * value or token that cannot be read ends it with what was gathered so far.
 */
#include "PdfContent.h"

#include <array>
#include <cstring>
#include <optional>

namespace vellix::pdfread {

namespace {

// An operator and its operands: n a number, s a string, N a name, a an array, D a
// dictionary or a name, * numbers and perhaps a name last (colour operands).
struct TOperator {
    const char* Name;
    const char* Operands;
    // Whether the operator must stand outside BT ... ET, inside it, or may stand in either place.
    enum TScope { Anywhere, OutsideText, InsideText } Scope;
    // Set for operators that choose a colour, which are reported in any content other than a
    // page's.
    bool Colour = false;
};

// An operator without a row here is reported as unknown; BI, which starts an inline image, is one.
// The pattern also protects the code that runs the operator: it indexes the operands without
// looking at their count, so shortening a pattern here means changing that code too.
constexpr TOperator kOperators[] = {
    {"q", "", TOperator::OutsideText},        {"Q", "", TOperator::OutsideText},
    {"cm", "nnnnnn", TOperator::OutsideText}, {"w", "n", TOperator::Anywhere},
    {"J", "n", TOperator::Anywhere},          {"j", "n", TOperator::Anywhere},
    {"M", "n", TOperator::Anywhere},          {"d", "an", TOperator::Anywhere},
    {"ri", "N", TOperator::Anywhere},         {"i", "n", TOperator::Anywhere},
    {"gs", "N", TOperator::Anywhere},         {"m", "nn", TOperator::OutsideText},
    {"l", "nn", TOperator::OutsideText},      {"c", "nnnnnn", TOperator::OutsideText},
    {"v", "nnnn", TOperator::OutsideText},    {"y", "nnnn", TOperator::OutsideText},
    {"h", "", TOperator::OutsideText},        {"re", "nnnn", TOperator::OutsideText},
    {"S", "", TOperator::OutsideText},        {"s", "", TOperator::OutsideText},
    {"f", "", TOperator::OutsideText},        {"F", "", TOperator::OutsideText},
    {"f*", "", TOperator::OutsideText},       {"B", "", TOperator::OutsideText},
    {"B*", "", TOperator::OutsideText},       {"b", "", TOperator::OutsideText},
    {"b*", "", TOperator::OutsideText},       {"n", "", TOperator::OutsideText},
    {"W", "", TOperator::OutsideText},        {"W*", "", TOperator::OutsideText},
    {"BT", "", TOperator::OutsideText},       {"ET", "", TOperator::InsideText},
    {"Tc", "n", TOperator::Anywhere},         {"Tw", "n", TOperator::Anywhere},
    {"Tz", "n", TOperator::Anywhere},         {"TL", "n", TOperator::Anywhere},
    {"Tf", "Nn", TOperator::Anywhere},        {"Tr", "n", TOperator::Anywhere},
    {"Ts", "n", TOperator::Anywhere},         {"Td", "nn", TOperator::InsideText},
    {"TD", "nn", TOperator::InsideText},      {"Tm", "nnnnnn", TOperator::InsideText},
    {"T*", "", TOperator::InsideText},        {"Tj", "s", TOperator::InsideText},
    {"TJ", "a", TOperator::InsideText},       {"'", "s", TOperator::InsideText},
    {"\"", "nns", TOperator::InsideText},     {"d0", "nn", TOperator::OutsideText},
    {"d1", "nnnnnn", TOperator::OutsideText}, {"CS", "N", TOperator::Anywhere, true},
    {"cs", "N", TOperator::Anywhere, true},   {"SC", "*", TOperator::Anywhere, true},
    {"SCN", "*", TOperator::Anywhere, true},  {"sc", "*", TOperator::Anywhere, true},
    {"scn", "*", TOperator::Anywhere, true},  {"G", "n", TOperator::Anywhere, true},
    {"g", "n", TOperator::Anywhere, true},    {"RG", "nnn", TOperator::Anywhere, true},
    {"rg", "nnn", TOperator::Anywhere, true}, {"K", "nnnn", TOperator::Anywhere, true},
    {"k", "nnnn", TOperator::Anywhere, true}, {"sh", "N", TOperator::OutsideText},
    {"Do", "N", TOperator::OutsideText},      {"BMC", "N", TOperator::Anywhere},
    {"BDC", "ND", TOperator::Anywhere},       {"EMC", "", TOperator::Anywhere},
    {"MP", "N", TOperator::Anywhere},         {"DP", "ND", TOperator::Anywhere},
};

// Compares whole names, so "T" does not find "T*". The result points into the constant table and
// stays valid; null means there is no such operator.
const TOperator* FindOperator(std::string_view name) {
    for (const TOperator& op : kOperators)
        if (name == op.Name) return &op;
    return nullptr;
}

// Each letter of the pattern stands for one operand in order, so "nns" takes two numbers and then
// a string, and nothing shorter or longer.
bool OperandsFit(const char* pattern, const std::vector<TValue>& operands) {
    if (std::strcmp(pattern, "*") == 0) {
        if (operands.empty()) return false;
        // A name passes only in the last place: "0.5 0.2 /P1" fits, while "/P1 0.5" fails at its
        // first operand.
        for (std::size_t i = 0; i < operands.size(); ++i)
            if (!operands[i].IsNumber() &&
                !(i + 1 == operands.size() && operands[i].Is(TValue::TKind::Name)))
                return false;
        return true;
    }
    // Equal lengths are what make it valid to index the pattern and the operands with the same i
    // below.
    if (std::strlen(pattern) != operands.size()) return false;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const TValue& value = operands[i];
        bool fits = false;
        switch (pattern[i]) {
        case 'n':
            fits = value.IsNumber();
            break;
        case 's':
            fits = value.Is(TValue::TKind::String);
            break;
        case 'N':
            fits = value.Is(TValue::TKind::Name);
            break;
        case 'a':
            fits = value.Is(TValue::TKind::Array);
            break;
        case 'D':
            fits = value.Is(TValue::TKind::Dictionary) || value.Is(TValue::TKind::Name);
            break;
        // A letter with no case leaves fits false, so a mistyped pattern in the table refuses its
        // operands instead of letting them through.
        default:
            break;
        }
        if (!fits) return false;
    }
    return true;
}

// The state of one pass over one content stream. It keeps references to the names, the place and
// the problem list, so these must outlive it, and a second stream needs a new object because
// nothing is reset.
class TContentCheck {
public:
    TContentCheck(const TContentNames& names, TContentKind kind, const std::string& where,
                  std::vector<std::string>& problems)
        : names_(names), kind_(kind), where_(where), problems_(problems) {}

    TContentFacts Run(std::string_view content);

private:
    void Problem(const std::string& what) { problems_.push_back(where_ + ": " + what); }
    void Operator(const TOperator& op, const std::vector<TValue>& operands);
    void Shown(const std::string& bytes);

    const TContentNames& names_;
    TContentKind kind_;
    const std::string& where_;
    std::vector<std::string>& problems_;
    TContentFacts facts_;
    bool inText_ = false;
    // How many BMC and BDC sections are open; they may nest, so this is a count and not a flag.
    int marked_ = 0;
    // The bytes of a code of the current font, by saved graphics state; 0 for none set.
    std::vector<int> fontBytes_{0};
};

// Takes one string that is shown. A TJ array calls it for each of its strings, so one TJ can add
// several to TextShows.
void TContentCheck::Shown(const std::string& bytes) {
    ++facts_.TextShows;
    // The zero case returns before the remainder below is taken, which would otherwise divide by
    // zero. With two-byte codes a string of 6 bytes passes and one of 5 is reported, as its last
    // code is cut short.
    const int codeBytes = fontBytes_.back();
    if (codeBytes == 0) {
        Problem("text shown with no font set");
        return;
    }
    if (bytes.size() % static_cast<std::size_t>(codeBytes) != 0)
        Problem("a shown string of " + std::to_string(bytes.size()) + " bytes in a font of " +
                std::to_string(codeBytes) + "-byte codes");
}

// First checks what holds for every operator (operands, scope, colour, place in a glyph), then
// updates the state or looks up the resource the operator names. A breach of scope or colour is
// reported and the operator still takes effect, so the state keeps following the stream.
void TContentCheck::Operator(const TOperator& op, const std::vector<TValue>& operands) {
    const std::string name = op.Name;
    if (!OperandsFit(op.Operands, operands)) {
        Problem("'" + name + "' given " + std::to_string(operands.size()) +
                " operands it does not take");
        // Must return here: the branches below read operands[0], [1], [2] and back() on the
        // strength of the pattern. The refused operator changes no state either, so a BT with a
        // stray operand opens no text object.
        return;
    }
    if (op.Scope == TOperator::OutsideText && inText_)
        Problem("'" + name + "' inside a text object");
    if (op.Scope == TOperator::InsideText && !inText_)
        Problem("'" + name + "' outside a text object");
    if (op.Colour && kind_ != TContentKind::Page)
        Problem("a colour set in " +
                std::string(kind_ == TContentKind::Glyph ? "a glyph" : "an uncoloured pattern"));
    // Run counts an operator before it calls this method, so the first one of the stream sees a
    // count of 1. Unknown operators are counted too.
    if (kind_ == TContentKind::Glyph && facts_.Operators == 1 && name != "d0" && name != "d1")
        Problem("a glyph that does not start with d0 or d1");
    if ((name == "d0" || name == "d1") && (kind_ != TContentKind::Glyph || facts_.Operators != 1))
        Problem("'" + name + "' that does not start a glyph");

    if (name == "q") {
        // The copy lets the saved state start with the current font. If a two-byte font is set,
        // then q, then a one-byte font, the stack is {2, 1}, and Q brings back 2.
        fontBytes_.push_back(fontBytes_.back());
    } else if (name == "Q") {
        // The bottom entry is never popped, since back() is read without a check elsewhere.
        if (fontBytes_.size() == 1)
            Problem("'Q' with no state saved");
        else
            fontBytes_.pop_back();
    } else if (name == "BT") {
        if (inText_) Problem("a text object inside another");
        inText_ = true;
    } else if (name == "ET") {
        inText_ = false;
    } else if (name == "BMC" || name == "BDC") {
        ++marked_;
        // The second operand may also be a name; only a dictionary written in place is searched
        // for its /ActualText.
        if (name == "BDC" && operands[1].Is(TValue::TKind::Dictionary)) {
            const TValue* actual = operands[1].Find("ActualText");
            if (actual && (!actual->Is(TValue::TKind::String) || !IsValidTextString(actual->Text)))
                Problem("an /ActualText that is no valid text string");
        }
    } else if (name == "EMC") {
        if (marked_ == 0)
            Problem("'EMC' with no marked content open");
        else
            --marked_;
    } else if (name == "Tf") {
        const auto font = names_.Fonts.find(operands[0].Text);
        if (font == names_.Fonts.end()) {
            Problem("the font /" + operands[0].Text + " that the resources do not hold");
            // Forgets the earlier font, so that strings shown next are not measured by the code
            // length of a font that is no longer chosen.
            fontBytes_.back() = 0;
        } else {
            fontBytes_.back() = font->second;
        }
    } else if (name == "Tj" || name == "'") {
        Shown(operands[0].Text);
    } else if (name == "\"") {
        Shown(operands[2].Text);
    } else if (name == "TJ") {
        for (const TValue& item : operands[0].Items) {
            if (item.Is(TValue::TKind::String))
                Shown(item.Text);
            else if (!item.IsNumber())
                Problem("a 'TJ' array holding something other than strings and numbers");
        }
    } else if (name == "Do") {
        if (!names_.XObjects.contains(operands[0].Text))
            Problem("the picture /" + operands[0].Text + " that the resources do not hold");
    } else if (name == "cs" || name == "CS") {
        // The three device spaces and Pattern can be named without an entry in the resources; any
        // other name needs one.
        const std::string& space = operands[0].Text;
        if (space != "DeviceRGB" && space != "DeviceGray" && space != "DeviceCMYK" &&
            space != "Pattern" && !names_.ColorSpaces.contains(space))
            Problem("the colour space /" + space + " that the resources do not hold");
    } else if ((name == "scn" || name == "SCN") && operands.back().Is(TValue::TKind::Name)) {
        if (!names_.Patterns.contains(operands.back().Text))
            Problem("the pattern /" + operands.back().Text + " that the resources do not hold");
    } else if (name == "d") {
        for (const TValue& item : operands[0].Items)
            if (!item.IsNumber() || item.Number() < 0)
                Problem("a dash array with other than lengths");
    }
}

// Operands come before their operator, so values are kept until a keyword arrives. The checks
// after the loop find what was opened and never closed, and run only when the whole stream could
// be read.
TContentFacts TContentCheck::Run(std::string_view content) {
    TLexer lexer(content);
    std::vector<TValue> operands;
    for (;;) {
        TToken token = lexer.Next();
        if (token.Kind == TTokenKind::End) break;
        // true, false and null are keywords to the lexer but values in PDF, so they go on to be
        // parsed as operands.
        if (token.Kind == TTokenKind::Keyword && token.Text != "true" && token.Text != "false" &&
            token.Text != "null") {
            const TOperator* op = FindOperator(token.Text);
            ++facts_.Operators;
            if (!op) {
                Problem("the unknown operator '" + token.Text + "' at " +
                        std::to_string(token.Start));
            } else {
                Operator(*op, operands);
            }
            // Cleared after unknown and refused operators as well, so one bad operator does not
            // spoil the operands of the next.
            operands.clear();
            continue;
        }
        std::string error;
        // The token already read is handed over as the start of the value, because an array or
        // dictionary takes further tokens from the same lexer.
        std::optional<TValue> value = ParseValue(lexer, std::move(token), error);
        if (!value) {
            Problem(error);
            return facts_;
        }
        if (value->Is(TValue::TKind::Reference)) Problem("a reference inside a content stream");
        operands.push_back(std::move(*value));
    }
    if (!operands.empty()) Problem("operands left without their operator at the end");
    if (inText_) Problem("a text object left open");
    if (marked_ != 0) Problem("marked content left open");
    if (fontBytes_.size() != 1) Problem("graphics states saved and not restored");
    if (kind_ == TContentKind::Glyph && facts_.Operators == 0) Problem("an empty glyph");
    return facts_;
}

// Reads a hex string of exactly codeBytes bytes as a number, high byte first: with two-byte codes
// <0041> gives 65, while <41> gives nothing.
std::optional<std::uint32_t> CodeOf(const TToken& token, int codeBytes) {
    if (token.Kind != TTokenKind::HexString || token.OddHex ||
        token.Text.size() != static_cast<std::size_t>(codeBytes))
        return std::nullopt;
    std::uint32_t code = 0;
    for (const char c : token.Text)
        code = code << 8 | static_cast<unsigned char>(c);
    return code;
}

} // namespace

TContentFacts CheckContent(std::string_view content, const TContentNames& names, TContentKind kind,
                           const std::string& where, std::vector<std::string>& problems) {
    return TContentCheck(names, kind, where, problems).Run(content);
}

bool IsValidUtf16(std::string_view bytes) {
    if (bytes.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const unsigned unit =
            static_cast<unsigned char>(bytes[i]) << 8 | static_cast<unsigned char>(bytes[i + 1]);
        // A low surrogate met here has no high one before it, since the step below passes over the
        // second half of each pair.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 3 >= bytes.size()) return false;
            const unsigned next = static_cast<unsigned char>(bytes[i + 2]) << 8 |
                                  static_cast<unsigned char>(bytes[i + 3]);
            if (next < 0xDC00 || next > 0xDFFF) return false;
            // Skips the low half just checked. For D83D DE00 i goes from 0 to 2 here and to 4 by
            // the loop.
            i += 2;
        }
    }
    return true;
}

// Only strings that start with the UTF-16 mark FE FF are checked, without the mark; any other
// bytes are accepted.
bool IsValidTextString(std::string_view bytes) {
    if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF')
        return IsValidUtf16(bytes.substr(2));
    return true;
}

TUnicodeMap CheckUnicodeMap(std::string_view cmap, int codeBytes, const std::string& where,
                            std::vector<std::string>& problems) {
    const auto problem = [&](const std::string& what) { problems.push_back(where + ": " + what); };
    TUnicodeMap map;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> space;
    bool begun = false;
    bool ended = false;
    TLexer lexer(cmap);
    long long count = -1; // the integer just before, -1 for none
    const auto inSpace = [&](std::uint32_t code) {
        for (const auto& [low, high] : space)
            if (code >= low && code <= high) return true;
        return false;
    };
    // Reports what is wrong with an entry but does not drop it. When a code comes twice, the first
    // text stays.
    const auto add = [&](std::uint32_t code, const std::string& text) {
        if (!inSpace(code)) problem("the code " + std::to_string(code) + " outside the code space");
        if (!map.emplace(code, text).second)
            problem("the code " + std::to_string(code) + " mapped twice");
        if (text.empty() || text.size() > 512 || !IsValidUtf16(text))
            problem("the code " + std::to_string(code) + " mapped to no whole UTF-16 text");
    };
    for (;;) {
        const TToken token = lexer.Next();
        if (token.Kind == TTokenKind::End) break;
        if (token.Kind == TTokenKind::Error) {
            problem(token.Text);
            return map;
        }
        if (token.Kind == TTokenKind::Integer) {
            // Kept only until the next token: a block's count must stand directly before its begin
            // word.
            count = token.Integer < 0 ? -1 : token.Integer;
            continue;
        }
        if (token.Kind != TTokenKind::Keyword) {
            count = -1;
            continue;
        }
        const std::string& word = token.Text;
        if (word == "begincmap") begun = true;
        // An endcmap counts only after a begincmap, so the two in the wrong order are still
        // reported at the end.
        if (word == "endcmap") ended = begun;
        const bool block =
            word == "begincodespacerange" || word == "beginbfchar" || word == "beginbfrange";
        if (word.starts_with("begin") && word != "begincmap" && word != "begin" && !block)
            problem("a '" + word + "' block, which a ToUnicode map has no use for");
        if (!block) {
            count = -1;
            continue;
        }
        if (!begun || ended) problem("a '" + word + "' block outside begincmap ... endcmap");
        if (count < 0 || count > 100)
            problem("a '" + word + "' block without a count of 0 to 100 before it");
        if (word != "begincodespacerange" && space.empty())
            problem("entries before the code space");
        // Drops "begin", so beginbfchar is closed by endbfchar and by no other end word.
        const std::string end = "end" + word.substr(5);
        // A bfrange entry is low code, high code and target; the other two blocks have pairs.
        const int width = word == "beginbfrange" ? 3 : 2;
        long long entries = 0;
        for (;;) {
            std::vector<TToken> parts;
            TToken first = lexer.Next();
            if (first.Kind == TTokenKind::Keyword && first.Text == end) break;
            // Without this return the loop would never end on a block that is not closed.
            if (first.Kind == TTokenKind::End || first.Kind == TTokenKind::Error) {
                problem("a '" + word + "' block left open");
                return map;
            }
            parts.push_back(std::move(first));
            for (int k = 1; k < width; ++k)
                parts.push_back(lexer.Next());
            ++entries;
            const auto low = CodeOf(parts[0], codeBytes);
            // A bfchar entry has one code, which serves as both ends so that the order check below
            // holds for it.
            const auto high =
                width == 3 || word == "begincodespacerange" ? CodeOf(parts[1], codeBytes) : low;
            if (!low || !high || *low > *high) {
                problem("an entry of '" + word + "' whose codes are not " +
                        std::to_string(codeBytes) + "-byte hex codes in order");
                continue;
            }
            if (word == "begincodespacerange") {
                space.emplace_back(*low, *high);
            } else if (word == "beginbfchar") {
                if (parts[1].Kind != TTokenKind::HexString || parts[1].OddHex)
                    problem("a character of 'bfchar' that is no hex string");
                else
                    add(*low, parts[1].Text);
            } else {
                // A range runs in its last byte only.
                if ((*low >> 8) != (*high >> 8)) problem("a 'bfrange' that crosses a byte");
                if (parts[2].Kind == TTokenKind::HexString && !parts[2].OddHex &&
                    parts[2].Text.size() >= 2) {
                    // The target belongs to the first code and its last byte goes up by one for
                    // each further code: <0041> <0043> <0061> maps 0x41, 0x42 and 0x43 to 0061,
                    // 0062 and 0063.
                    std::string text = parts[2].Text;
                    for (std::uint32_t code = *low; code <= *high; ++code) {
                        add(code, text);
                        ++text.back();
                    }
                } else if (parts[2].Kind == TTokenKind::ArrayOpen) {
                    std::uint32_t code = *low;
                    for (TToken item = lexer.Next(); item.Kind != TTokenKind::ArrayClose;
                         item = lexer.Next()) {
                        // The end of the input is no hex string either, so an array left open
                        // stops here too.
                        if (item.Kind != TTokenKind::HexString) {
                            problem("a 'bfrange' array holding other than hex strings");
                            return map;
                        }
                        add(code++, item.Text);
                    }
                    // code has moved one past the last item: for codes 5 to 7, three items leave
                    // it at 8.
                    if (code != *high + 1) problem("a 'bfrange' array of the wrong length");
                } else {
                    problem("a 'bfrange' mapped to neither text nor an array");
                }
            }
        }
        // Entries refused above are counted too, so a bad entry does not also cause a wrong count.
        // A missing count was reported at the start of the block.
        if (count >= 0 && entries != count)
            problem("a '" + word + "' block of " + std::to_string(entries) + " entries that says " +
                    std::to_string(count));
        count = -1;
    }
    if (!begun || !ended) problem("no begincmap ... endcmap");
    if (space.empty()) problem("no code space");
    return map;
}

} // namespace vellix::pdfread
