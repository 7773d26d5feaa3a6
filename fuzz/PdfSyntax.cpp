/*
 * Turns bytes into tokens and tokens into a tree of values, stopping at the first thing it can't
 * accept. The lexer keeps a single position: Next skips blanks and comments, looks at one
 * character and hands the rest of the token to the reader for that kind. Parse takes a token
 * already read, asks the lexer for more as arrays and dictionaries need them, and calls itself for
 * what they hold. A syntax error travels up as an Error token from the lexer, then as an empty
 * optional with a message from the parser.
 */
#include "PdfSyntax.h"

#include <cmath>

namespace vellix::pdfread {

namespace {

// Bounds the recursion of Parse, so that a long run of opening brackets can't exhaust the stack.
// The outermost value has depth 0, so 65 arrays one inside another pass and a 66th is refused.
constexpr int kMaxDepth = 64;

// Gives 0 to 15, or -1 for a character that is no hex digit, which callers must test before doing
// arithmetic with it.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The start is where the token began, which may be well before the byte at fault: a string left
// open is reported at its opening bracket.
TToken Error(std::size_t start, std::string what) {
    TToken token;
    token.Kind = TTokenKind::Error;
    token.Text = std::move(what);
    token.Start = start;
    return token;
}

} // namespace

// NUL counts as a blank too, so zero bytes between tokens are skipped like spaces.
bool IsPdfBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsPdfDelimiter(char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
           c == '}' || c == '/' || c == '%';
}

void TLexer::SkipBlanks() {
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (IsPdfBlank(c)) {
            ++at_;
        } else if (c == '%') {
            // Stops on the end of line without taking it; the outer loop then skips it as a blank
            // and goes on to a further comment, if there is one.
            while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r')
                ++at_;
        } else {
            return;
        }
    }
}

TToken TLexer::Next() {
    SkipBlanks();
    const std::size_t start = at_;
    TToken token;
    token.Start = start;
    // A token is of kind End until told otherwise, so reading on at the end of the text keeps
    // giving End.
    if (at_ >= text_.size()) return token;
    const char c = text_[at_];
    switch (c) {
    case '[':
    case ']':
    case '{':
    case '}':
        ++at_;
        if (c == '{' || c == '}') return Error(start, "a brace outside a function");
        token.Kind = c == '[' ? TTokenKind::ArrayOpen : TTokenKind::ArrayClose;
        return token;
    case '<':
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '<') {
            at_ += 2;
            token.Kind = TTokenKind::DictionaryOpen;
            return token;
        }
        return Hex(start);
    case '>':
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '>') {
            at_ += 2;
            token.Kind = TTokenKind::DictionaryClose;
            return token;
        }
        ++at_;
        return Error(start, "a lone '>'");
    case ')':
        ++at_;
        return Error(start, "a ')' outside a string");
    case '(':
        return Literal(start);
    case '/':
        return Name(start);
    default:
        break;
    }
    // Whatever begins like a number must be one: "+x" becomes an error in Number, not a keyword.
    if (IsDigit(c) || c == '+' || c == '-' || c == '.') return Number(start);
    // Each delimiter was dealt with above or by SkipBlanks, so the character here belongs to the
    // keyword and at least one byte is taken. A loop over Next therefore moves forward.
    while (at_ < text_.size() && !IsPdfBlank(text_[at_]) && !IsPdfDelimiter(text_[at_]))
        ++at_;
    token.Kind = TTokenKind::Keyword;
    token.Text = std::string(text_.substr(start, at_ - start));
    return token;
}

TToken TLexer::Number(std::size_t start) {
    // Scans with an index of its own, so that the end of the valid digits can be compared with the
    // end of the whole word. For "1e5" the digits end after the 1 and the word after the 5, and
    // that difference is the error.
    std::size_t i = at_;
    if (text_[i] == '+' || text_[i] == '-') ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text_.size(); ++i) {
        const char c = text_[i];
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A number runs to the next blank or delimiter: "1e5" or "1.2.3" is no number.
    std::size_t end = i;
    while (end < text_.size() && !IsPdfBlank(text_[end]) && !IsPdfDelimiter(text_[end]))
        ++end;
    at_ = end;
    const std::string text(text_.substr(start, end - start));
    // A sign or point alone has no digits and is refused, while "5." and ".5" are reals.
    if (digits == 0 || end != i) return Error(start, "a malformed number '" + text + "'");
    TToken token;
    token.Start = start;
    if (point) {
        token.Kind = TTokenKind::Real;
        token.Real = std::strtod(text.c_str(), nullptr);
        // Enough digits before the point overflow a double to infinity, which is refused here.
        if (!std::isfinite(token.Real)) return Error(start, "a number out of range");
        return token;
    }
    // Eighteen digits at most make 999999999999999999, which fits a 64-bit integer, so strtoll
    // can't overflow below. Leading zeros count as digits as well.
    if (digits > 18) return Error(start, "an integer out of range '" + text + "'");
    token.Kind = TTokenKind::Integer;
    token.Integer = std::strtoll(text.c_str(), nullptr, 10);
    return token;
}

TToken TLexer::Name(std::size_t start) {
    ++at_;
    std::string name;
    // Only raw bytes end a name. An escaped blank or delimiter is taken below as part of it, so
    // "/A#20B" is one name of three characters. A slash alone gives an empty name.
    while (at_ < text_.size() && !IsPdfBlank(text_[at_]) && !IsPdfDelimiter(text_[at_])) {
        const char c = text_[at_];
        if (c == '#') {
            if (at_ + 2 >= text_.size() || HexValue(text_[at_ + 1]) < 0 ||
                HexValue(text_[at_ + 2]) < 0)
                return Error(start, "a name with a broken #xx escape");
            // For "#2F" this is 2 * 16 + 15 = 47, the slash itself.
            const int byte = HexValue(text_[at_ + 1]) * 16 + HexValue(text_[at_ + 2]);
            if (byte == 0) return Error(start, "a name holding a NUL byte");
            name.push_back(static_cast<char>(byte));
            at_ += 3;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x21 || byte > 0x7E) return Error(start, "a name byte that must be escaped");
        name.push_back(c);
        ++at_;
    }
    TToken token;
    token.Kind = TTokenKind::Name;
    token.Text = std::move(name);
    token.Start = start;
    return token;
}

TToken TLexer::Literal(std::size_t start) {
    ++at_;
    std::string bytes;
    // Counts the opening bracket already taken. Inner brackets that balance need no escape and
    // stay in the text: "(a(b)c)" gives "a(b)c", and only the bracket that brings the count to 0
    // closes the string.
    int depth = 1;
    while (at_ < text_.size()) {
        const char c = text_[at_++];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0) {
                TToken token;
                token.Kind = TTokenKind::String;
                token.Text = std::move(bytes);
                token.Start = start;
                return token;
            }
        } else if (c == '\\') {
            if (at_ >= text_.size()) break;
            const char e = text_[at_++];
            // Each continue here goes on with the outer while loop, past the push at its end, so
            // an escape adds just the byte it stands for.
            switch (e) {
            case 'n':
                bytes.push_back('\n');
                continue;
            case 'r':
                bytes.push_back('\r');
                continue;
            case 't':
                bytes.push_back('\t');
                continue;
            case 'b':
                bytes.push_back('\b');
                continue;
            case 'f':
                bytes.push_back('\f');
                continue;
            // A backslash before an end of line joins the two lines and adds nothing. CR LF is one
            // end of line, so its LF goes too.
            case '\r':
                if (at_ < text_.size() && text_[at_] == '\n') ++at_;
                continue;
            case '\n':
                continue;
            default:
                break;
            }
            if (e >= '0' && e <= '7') {
                // Takes up to three octal digits: "\101" is 65, and "\0053" is byte 5 followed by
                // the character 3. Three digits can reach 511, so only the low eight bits are
                // kept.
                int value = e - '0';
                for (int k = 0;
                     k < 2 && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '7'; ++k)
                    value = value * 8 + (text_[at_++] - '0');
                bytes.push_back(static_cast<char>(value & 0xFF));
                continue;
            }
            // Before any other character the backslash is dropped, which is also how escaped
            // brackets and backslashes get in without touching the depth.
            bytes.push_back(e);
            continue;
        } else if (c == '\r') {
            // An end of line inside a string reads as one LF, whatever it was.
            if (at_ < text_.size() && text_[at_] == '\n') ++at_;
            bytes.push_back('\n');
            continue;
        }
        bytes.push_back(c);
    }
    return Error(start, "a string left open");
}

TToken TLexer::Hex(std::size_t start) {
    ++at_;
    std::string bytes;
    // The first digit of a pair while it waits for the second, or -1 between pairs. Blanks may
    // split a pair.
    int high = -1;
    while (at_ < text_.size()) {
        const char c = text_[at_++];
        if (c == '>') {
            TToken token;
            token.Kind = TTokenKind::HexString;
            token.OddHex = high >= 0;
            // A last digit without a partner is read as if a 0 followed: "<901FA>" gives the bytes
            // 90, 1F and A0. OddHex lets a caller object to it.
            if (high >= 0) bytes.push_back(static_cast<char>(high << 4));
            token.Text = std::move(bytes);
            token.Start = start;
            return token;
        }
        if (IsPdfBlank(c)) continue;
        const int value = HexValue(c);
        if (value < 0) return Error(start, "a hex string with a byte that is no hex digit");
        if (high < 0) {
            high = value;
        } else {
            bytes.push_back(static_cast<char>(high * 16 + value));
            high = -1;
        }
    }
    return Error(start, "a hex string left open");
}

// The pointer leads into Entries and lasts only as long as they are unchanged. A key written with
// the value null is found and gives a value of kind Null, which differs from a key that is absent.
const TValue* TValue::Find(std::string_view key) const {
    if (Kind != TKind::Dictionary) return nullptr;
    for (const TEntry& entry : Entries)
        if (entry.Key == key) return &entry.Value;
    return nullptr;
}

namespace {

std::optional<TValue> Parse(TLexer& lexer, TToken first, std::string& error, int depth);

std::optional<TValue> Fail(std::string& error, const TToken& token, const std::string& what) {
    error = what + " at " + std::to_string(token.Start);
    return std::nullopt;
}

std::optional<TValue> Parse(TLexer& lexer, TToken first, std::string& error, int depth) {
    // Checked before the token is looked at, so it holds for arrays and dictionaries alike.
    if (depth > kMaxDepth) return Fail(error, first, "objects nested too deep");
    TValue value;
    switch (first.Kind) {
    case TTokenKind::End:
        return Fail(error, first, "the text ends where an object was due");
    case TTokenKind::Error:
        return Fail(error, first, first.Text);
    case TTokenKind::Integer: {
        // "n g R" is a reference; anything else leaves the tokens after the number unread.
        const std::size_t after = lexer.Position();
        // Telling a number from a reference takes up to two more tokens. In "[1 2 3]" the 1 is
        // followed by 2 and then 3 instead of R, so the lexer goes back to just after the 1.
        const TToken generation = lexer.Next();
        if (generation.Kind == TTokenKind::Integer && first.Integer > 0) {
            const TToken r = lexer.Next();
            if (r.Kind == TTokenKind::Keyword && r.Text == "R") {
                if (generation.Integer != 0)
                    return Fail(error, first, "a reference to a generation other than 0");
                value.Kind = TValue::TKind::Reference;
                value.Integer = first.Integer;
                return value;
            }
        }
        // An error met while looking ahead is dropped here and met again when that token is read
        // in its turn.
        lexer.Seek(after);
        value.Kind = TValue::TKind::Integer;
        value.Integer = first.Integer;
        return value;
    }
    case TTokenKind::Real:
        value.Kind = TValue::TKind::Real;
        value.Real = first.Real;
        return value;
    case TTokenKind::Name:
        value.Kind = TValue::TKind::Name;
        value.Text = std::move(first.Text);
        return value;
    case TTokenKind::String:
    case TTokenKind::HexString:
        value.Kind = TValue::TKind::String;
        value.Text = std::move(first.Text);
        return value;
    case TTokenKind::ArrayOpen:
        value.Kind = TValue::TKind::Array;
        // The end of the text or a wrong closing bracket inside the array goes to Parse as an item
        // and fails there, so the loop ends on broken input too.
        for (;;) {
            TToken next = lexer.Next();
            if (next.Kind == TTokenKind::ArrayClose) return value;
            auto item = Parse(lexer, std::move(next), error, depth + 1);
            if (!item) return std::nullopt;
            value.Items.push_back(std::move(*item));
        }
    case TTokenKind::DictionaryOpen:
        value.Kind = TValue::TKind::Dictionary;
        for (;;) {
            TToken key = lexer.Next();
            if (key.Kind == TTokenKind::DictionaryClose) return value;
            if (key.Kind != TTokenKind::Name)
                return Fail(error, key, "a dictionary key that is no name");
            for (const auto& entry : value.Entries)
                if (entry.Key == key.Text)
                    return Fail(error, key, "the key /" + key.Text + " twice in a dictionary");
            // A closing bracket right after a key arrives here as its value and is refused, so
            // each entry kept has both halves.
            auto item = Parse(lexer, lexer.Next(), error, depth + 1);
            if (!item) return std::nullopt;
            value.Entries.push_back({std::move(key.Text), std::move(*item)});
        }
    case TTokenKind::Keyword:
        if (first.Text == "true" || first.Text == "false") {
            value.Kind = TValue::TKind::Bool;
            value.Bool = first.Text == "true";
            return value;
        }
        // The value starts out as Null, so there is nothing to set.
        if (first.Text == "null") return value;
        return Fail(error, first, "the keyword '" + first.Text + "' where an object was due");
    case TTokenKind::ArrayClose:
    case TTokenKind::DictionaryClose:
        return Fail(error, first, "a closing bracket where an object was due");
    }
    return Fail(error, first, "an unknown token");
}

} // namespace

// On success the lexer stands just after the value, ready for whatever follows it; after a failure
// its position means nothing to rely on.
std::optional<TValue> ParseValue(TLexer& lexer, TToken first, std::string& error) {
    return Parse(lexer, std::move(first), error, 0);
}

} // namespace vellix::pdfread
