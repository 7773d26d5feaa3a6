#include "layout/ReservedWords.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace vellix {

namespace {

// The reserved words of Visual Basic 3 to 6 a reader sees as the language's own: statements,
// declarations, operators, the data types and the literals, in lower case and sorted. Words
// reserved only inside one statement (Binary, Output, Random, Access, Lock, Base, Compare,
// Text ...) are often a program's own names and are left out, as are the built-in functions.
constexpr std::string_view kReserved[] = {
    "addressof",  "alias",    "and",     "any",        "as",       "boolean",    "byref",
    "byte",       "byval",    "call",    "case",       "close",    "const",      "currency",
    "date",       "decimal",  "declare", "defbool",    "defbyte",  "defcur",     "defdate",
    "defdbl",     "defdec",   "defint",  "deflng",     "defobj",   "defsng",     "defstr",
    "defvar",     "dim",      "do",      "double",     "each",     "else",       "elseif",
    "empty",      "end",      "enum",    "eqv",        "erase",    "error",      "event",
    "exit",       "explicit", "false",   "for",        "friend",   "function",   "get",
    "global",     "gosub",    "goto",    "if",         "imp",      "implements", "in",
    "integer",    "is",       "let",     "lib",        "like",     "long",       "loop",
    "lset",       "me",       "mod",     "new",        "next",     "not",        "nothing",
    "null",       "object",   "on",      "open",       "option",   "optional",   "or",
    "paramarray", "preserve", "print",   "private",    "property", "public",     "put",
    "raiseevent", "redim",    "rem",     "resume",     "return",   "rset",       "select",
    "set",        "single",   "static",  "step",       "stop",     "string",     "sub",
    "then",       "to",       "true",    "type",       "typeof",   "until",      "variant",
    "wend",       "while",    "with",    "withevents", "xor",
};

constexpr std::size_t kLongest = 10; // "implements", "paramarray", "raiseevent", "withevents"

} // namespace

bool IsReservedWord(QStringView word) {
    static_assert(std::is_sorted(std::begin(kReserved), std::end(kReserved)));
    if (word.size() < 2 || static_cast<std::size_t>(word.size()) > kLongest) return false;
    std::array<char, kLongest> lower{};
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        if (c >= u'A' && c <= u'Z')
            lower[static_cast<std::size_t>(i)] = static_cast<char>(c + 32);
        else if (c >= u'a' && c <= u'z')
            lower[static_cast<std::size_t>(i)] = static_cast<char>(c);
        else
            return false; // no reserved word holds a digit, an underscore or another letter
    }
    const std::string_view key(lower.data(), static_cast<std::size_t>(word.size()));
    return std::binary_search(std::begin(kReserved), std::end(kReserved), key);
}

} // namespace vellix
