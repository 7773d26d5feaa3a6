#pragma once
// A realistic Visual Basic module of any length for benchmarks: procedures with nested
// blocks, comments, long SQL strings and calls that wrap, tab-indented lines.

#include <QByteArray>

namespace vellix::bench {

QByteArray MakeModule(int lines);

} // namespace vellix::bench
