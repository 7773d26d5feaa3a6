#pragma once
// The command line of vellix-print.

#include "platform/drawing/Paper.h"

#include <optional>
#include <QString>
#include <QStringList>

namespace vellix::cli {

struct Options {
    QString input;
    QString iniFile;
    // --codepage: what the project and source files are read with, as written; unset for
    // the settings' CodePage.
    std::optional<QString> codePage;
    // --paper: the paper the pages are laid out for, over the settings' Paper.
    std::optional<TPaper> paper;
    QStringList selections;
    // --designer: what a form's designer block prints as (the settings' FormDesigner values:
    // 0 print, 1 skip, 2 tree); unset for the settings' own.
    std::optional<int> designer;
    QString pdf;
    QString pngDir;
    double pngScale = 1.0;
    bool print = false;
    QString printer;
    // Pages to deliver, 1-based and inclusive; 0 = from the first / to the last.
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    bool outline = false;
    // With --outline: build the listing and tell where each file and procedure printed.
    bool withPages = false;
    bool dump = false;
    // Prints the loaded print settings; needs no INPUT.
    bool settings = false;
    bool quiet = false;
    // --help or --version: print that and do nothing else.
    bool help = false;
    bool version = false;

    // True when no output was asked for, so the listing goes to BASENAME.pdf.
    bool DefaultOutput() const;
};

struct ParseResult {
    std::optional<Options> options;
    // Why the command line was refused; empty with options set.
    QString error;
};

ParseResult ParseOptions(const QStringList& arguments);

// The short usage shown after a refused command line.
QString UsageText();
// --help: the usage with a line for every option.
QString HelpText();

} // namespace vellix::cli
