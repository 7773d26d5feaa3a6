#pragma once
// The lexical pieces a PDF file is made of, appended to a byte buffer: integers, reals
// with a few decimals, names, literal strings of raw bytes and text strings. Numbers are
// formatted by hand because a long listing writes tens of millions of them.

#include <QString>
#include <string>
#include <string_view>

namespace vellix {

class TPdfBytes {
public:
    TPdfBytes& operator<<(std::string_view text) {
        data_.append(text);
        return *this;
    }
    TPdfBytes& operator<<(char c) {
        data_.push_back(c);
        return *this;
    }
    TPdfBytes& Int(long long value);
    // At most three decimals, trailing zeros dropped; plenty for page units and points.
    TPdfBytes& Real(double value);
    // The same text at `out`, which has room for kRealRoom bytes; gives its end. For a few
    // numbers put together and appended at once (a line, a text position).
    static constexpr std::size_t kRealRoom = 32;
    static char* PutReal(char* out, double value);
    // A real with more decimals, for glyph widths and transforms.
    TPdfBytes& Fine(double value);
    // "/Name" with the characters a name may not hold written as #xx.
    TPdfBytes& Name(std::string_view name);
    // "(...)" holding the bytes as they are, with the delimiters escaped.
    TPdfBytes& Literal(std::string_view bytes);
    // One byte of a literal string at `out`, escaped where a reader would take it for
    // something else (two bytes at most); gives its end.
    static char* PutEscaped(char* out, char byte);
    // A text string: printable ASCII as a literal (the same bytes in the PDF's own encoding,
    // a quarter of the size), anything else in UTF-16BE with its byte order mark, in hex; an
    // unpaired surrogate becomes the replacement character.
    TPdfBytes& Text(const QString& text);
    // "<...>" in hex.
    TPdfBytes& Hex(std::string_view bytes);
    // "n 0 R".
    TPdfBytes& Ref(int object);

    const std::string& Data() const { return data_; }
    std::string& Data() { return data_; }
    std::size_t Size() const { return data_.size(); }
    void Clear() { data_.clear(); }

private:
    template <int Decimals> TPdfBytes& Scaled(double value);
    std::string data_;
};

} // namespace vellix
