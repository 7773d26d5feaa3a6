#pragma once
// The syntax of PDF read back, strictly: the tokens of a file, a content stream or a
// character map, and the objects they make. Used to check what our own PDF writer writes,
// so anything a strict reader would refuse is an error here (an exponent in a number, a
// name with a broken #xx escape, a string or array left open), not something to repair.
// Positions are byte offsets into the text given, which the lexer only borrows.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellix::pdfread {

enum class TTokenKind {
    End,
    Integer,
    Real,
    Name,
    String,
    HexString,
    ArrayOpen,
    ArrayClose,
    DictionaryOpen,
    DictionaryClose,
    Keyword,
    Error,
};

struct TToken {
    TTokenKind Kind = TTokenKind::End;
    // A name without its slash and with its escapes undone, a string's bytes, a keyword, or
    // for an error what is wrong.
    std::string Text;
    long long Integer = 0;
    double Real = 0;
    bool OddHex = false; // a hex string of an odd number of digits
    std::size_t Start = 0;
};

class TLexer {
public:
    explicit TLexer(std::string_view text, std::size_t at = 0) : text_(text), at_(at) {}

    TToken Next();
    std::size_t Position() const { return at_; }
    void Seek(std::size_t at) { at_ = at; }
    std::string_view Text() const { return text_; }

private:
    void SkipBlanks();
    TToken Number(std::size_t start);
    TToken Name(std::size_t start);
    TToken Literal(std::size_t start);
    TToken Hex(std::size_t start);

    std::string_view text_;
    std::size_t at_ = 0;
};

bool IsPdfBlank(char c);
bool IsPdfDelimiter(char c);

struct TEntry;

struct TValue {
    enum class TKind { Null, Bool, Integer, Real, Name, String, Array, Dictionary, Reference };
    TKind Kind = TKind::Null;
    bool Bool = false;
    long long Integer = 0; // also a reference's object number
    double Real = 0;
    std::string Text; // a name or a string
    std::vector<TValue> Items;
    std::vector<TEntry> Entries; // a dictionary's, in the order written

    bool Is(TKind kind) const { return Kind == kind; }
    bool IsNumber() const { return Kind == TKind::Integer || Kind == TKind::Real; }
    double Number() const { return Kind == TKind::Integer ? static_cast<double>(Integer) : Real; }
    bool IsName(std::string_view name) const { return Kind == TKind::Name && Text == name; }
    // The entry of a dictionary; null for anything else or a key it does not have.
    const TValue* Find(std::string_view key) const;
};

struct TEntry {
    std::string Key;
    TValue Value;
};

// The object that starts with `first` (already read from the lexer): "n g R" is a reference,
// true, false and null are themselves, any other keyword is an error. Nothing, with `error`
// saying why, when the syntax is broken.
std::optional<TValue> ParseValue(TLexer& lexer, TToken first, std::string& error);

} // namespace vellix::pdfread
