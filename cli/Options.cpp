/*
 * Turns the arguments after the program's name into an Options value or into one sentence saying
 * why they were refused, and supplies the usage and help texts. A first pass takes the optional
 * printer name out of the list, because Qt's parser has no options with an optional value; Qt then
 * parses the rest against one shared option table. After that each value is checked, and finally
 * the combinations. Checking stops at the first problem, so the error names only that one.
 */
#include "cli/Options.h"

#include "platform/text/CodePage.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace vellix::cli {

// Written by hand, apart from the option table that feeds the long help, so a new option has to be
// entered in both.
QString UsageText() {
    return QStringLiteral(
        "usage: vellix-print [--ini FILE] [--select SPEC]... [--pdf OUT.pdf]\n"
        "                    [--png DIR [--png-scale S]] [--print [PRINTER]]\n"
        "                    [--pages FROM-TO] [--copies N] [--outline [--with-pages]]\n"
        "                    [--dump] [--codepage NAME] [--designer print|skip|tree]\n"
        "                    [--paper NAME] [--quiet] INPUT\n"
        "       vellix-print --settings [--ini FILE] [--paper NAME]\n"
        "       vellix-print --help | --version\n"
        "INPUT is a project (.mak, .vbp), a source file, or - for text on standard input.");
}

// Modifiers do not count as outputs: with only --pages 2-5 or --copies 3 given this is still true,
// and main then writes the default PDF.
bool Options::DefaultOutput() const {
    return pdf.isEmpty() && pngDir.isEmpty() && !print && !outline && !dump && !settings;
}

namespace {

// Holds the option objects that are both registered with a parser and used afterwards to ask it
// for values, so the two uses cannot differ in spelling.
struct TOptionSet {
    QCommandLineOption ini{QStringLiteral("ini"),
                           QStringLiteral("Read the print settings from FILE (it must exist)."),
                           QStringLiteral("FILE")};
    QCommandLineOption codepage{
        QStringLiteral("codepage"),
        QStringLiteral("Read the project and its source files in code page NAME: a number "
                       "such as 932, 1250 or 437, or a name such as Shift_JIS. Without it the "
                       "settings' CodePage; without that, UTF-8 where valid, else "
                       "Windows-1252."),
        QStringLiteral("NAME")};
    QCommandLineOption designer{
        QStringLiteral("designer"),
        QStringLiteral("What a form's designer block prints as: print (as it stands), skip "
                       "(left out) or tree (a control tree). Without it the settings' "
                       "FormDesigner."),
        QStringLiteral("MODE")};
    QCommandLineOption paper{
        QStringLiteral("paper"),
        QStringLiteral("Lay the pages out for paper NAME: Letter, A4, Legal or A3. Without it "
                       "the settings' Paper; without that, Letter."),
        QStringLiteral("NAME")};
    QCommandLineOption select{
        QStringLiteral("select"),
        QStringLiteral("Print FILE of the project whole, or FILE:PROC one procedure of it; "
                       "repeat as needed. Without it the whole project prints."),
        QStringLiteral("SPEC")};
    QCommandLineOption pdf{QStringLiteral("pdf"),
                           QStringLiteral("Write the listing as a PDF with selectable text."),
                           QStringLiteral("OUT.pdf")};
    QCommandLineOption png{QStringLiteral("png"),
                           QStringLiteral("Write the pages as DIR/page-001.png, ..."),
                           QStringLiteral("DIR")};
    QCommandLineOption pngScale{
        QStringLiteral("png-scale"),
        QStringLiteral("Scale of the PNG pages, 0.05 to 8 (1 = 96 pixels per inch)."),
        QStringLiteral("S")};
    // Declared without a value name, so to Qt it is a plain flag. A printer name must be taken out
    // by SplitPrintArgument before parsing, or Qt would refuse --print=NAME and count a separate
    // NAME as a positional argument.
    QCommandLineOption print{
        QStringLiteral("print"),
        QStringLiteral("Send the listing to the default printer, or to PRINTER given as "
                       "--print PRINTER or --print=PRINTER.")};
    QCommandLineOption pages{
        QStringLiteral("pages"),
        QStringLiteral("Deliver only pages FROM to TO (2-5, 3-, -4 or 7) to every output."),
        QStringLiteral("FROM-TO")};
    QCommandLineOption copies{QStringLiteral("copies"),
                              QStringLiteral("Print N copies, 1 to 999, collated."),
                              QStringLiteral("N")};
    QCommandLineOption outline{
        QStringLiteral("outline"),
        QStringLiteral("Print the files and procedures found, as JSON; build nothing.")};
    QCommandLineOption withPages{
        QStringLiteral("with-pages"),
        QStringLiteral("With --outline: build the listing and give each printed file and "
                       "procedure the sheet and page its first line printed on.")};
    QCommandLineOption dump{QStringLiteral("dump"),
                            QStringLiteral("Print the recorded pages as JSON.")};
    QCommandLineOption settings{
        QStringLiteral("settings"),
        QStringLiteral("Print the print settings a build would use, as JSON; needs no INPUT.")};
    QCommandLineOption quiet{QStringLiteral("quiet"),
                             QStringLiteral("Show no progress and no summary on stderr.")};
    // An ordinary flag: setting it makes nothing happen by itself, and main prints the help once
    // parsing has returned.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{QStringLiteral("version"),
                               QStringLiteral("Show the version and exit.")};

    void AddTo(QCommandLineParser& parser) const {
        parser.setApplicationDescription(
            QStringLiteral("Prints Visual Basic source code (VB3 to VB6) as formatted listings."));
        // Makes -pdf mean the same as --pdf instead of the short options -p, -d and -f.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // The help lists the options in this order. An option missing here is unknown to the
        // parser, and a command line using it is refused.
        parser.addOptions({ini, codepage, designer, paper, select, pdf, png, pngScale, print,
                           pages, copies, outline, withPages, dump, settings, quiet, help,
                           version});
        parser.addPositionalArgument(
            QStringLiteral("INPUT"),
            QStringLiteral("A project (.mak, .vbp, any letter case), a source file, or - for "
                           "text on standard input."));
    }
};

// Gives 2-5 as 2 and 5, 3- as 3 and 0, -4 as 0 and 4, and 7 as 7 and 7, where 0 stands for an open
// end. The results may already be changed when it returns false, so a caller must drop them then.
bool ParsePages(const QString& text, int& from, int& to) {
    static const QRegularExpression form(QStringLiteral("^(\\d*)-(\\d*)$|^(\\d+)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return false;
    bool ok = true;
    // A single number lands in group 3 and a range in groups 1 and 2, so this tells the two forms
    // apart.
    if (!m.captured(3).isEmpty()) {
        from = to = m.captured(3).toInt(&ok);
        return ok && from > 0;
    }
    // Digits that overflow an int still match the pattern; only toInt's flag catches them.
    from = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt(&ok);
    if (!ok) return false;
    to = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt(&ok);
    // An open end is 0 and would fail the order test, so it is let through first; 5-2 is refused.
    // A from of 0 is accepted only when nothing was written before the dash: -3 passes, 0-3 does
    // not.
    return ok && (to == 0 || from <= to) && (from > 0 || m.captured(1).isEmpty());
}

// "--print" takes an optional value, which the parser cannot express: "--print=NAME" names
// the printer, and "--print WORD" takes WORD as the printer unless it turns out to be the
// only positional argument, the input ("vellix-print --print big.bas").
struct TPrintArgument {
    QStringList arguments;
    QString printer;
    // True when the printer came from a separate word, which may yet prove to be the input.
    bool tentative = false;
};

// Copies the arguments for Qt's parser without the printer name. For "--print Office big.bas" the
// parser gets "--print big.bas", while printer is "Office" and tentative is true.
TPrintArgument SplitPrintArgument(const QStringList& arguments) {
    TPrintArgument split;
    // Qt's parser skips the first entry as the program's name, which main has already removed;
    // without this one the first real argument would be lost.
    split.arguments.append(QStringLiteral("vellix-print"));
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // What follows "--" is positional, so a "--print" there is copied untouched, together with
        // the "--" that tells Qt the same.
        if (arg == u"--") {
            split.arguments.append(arguments.mid(i));
            break;
        }
        // A word starting with a dash is never taken as the printer, so "--print -" still reads
        // standard input and "--print --quiet" keeps its second option.
        if (arg == u"--print" && i + 1 < arguments.size() && !arguments[i + 1].startsWith(u'-')) {
            split.arguments.append(arg);
            split.printer = arguments[++i];
            split.tentative = true;
        } else if (arg.startsWith(u"--print=")) {
            split.arguments.append(QStringLiteral("--print"));
            // Skips the 8 characters of "--print=". A name given this way is certain and is never
            // reconsidered as the input.
            split.printer = arg.mid(8);
            split.tentative = false;
        } else {
            split.arguments.append(arg);
        }
    }
    return split;
}

} // namespace

QString HelpText() {
    QCommandLineParser parser;
    TOptionSet().AddTo(parser);
    return parser.helpText();
}

// Expects the arguments without the program's name. Either options is set and error is empty, or
// options is unset and error holds the reason.
ParseResult ParseOptions(const QStringList& arguments) {
    const auto fail = [](const QString& why) { return ParseResult{std::nullopt, why}; };
    const TOptionSet set;
    QCommandLineParser parser;
    set.AddTo(parser);
    const TPrintArgument split = SplitPrintArgument(arguments);
    // parse() reports errors back, whereas Qt's process() would end the program itself.
    if (!parser.parse(split.arguments)) return fail(parser.errorText());

    Options options;
    options.help = parser.isSet(set.help);
    options.version = parser.isSet(set.version);
    // Returns before the values and INPUT are checked, so --help works alone or beside a bad
    // --copies; an unknown option has already been refused above.
    if (options.help || options.version) return {options, {}};

    // A value given twice counts as the last one, as options of most programs do.
    options.iniFile = parser.value(set.ini);
    if (parser.isSet(set.codepage)) {
        options.codePage = parser.value(set.codepage);
        // Only checks that the name is known. The text is kept as written, and main looks it up
        // again when it opens the source.
        if (!TCodePage::Named(*options.codePage))
            return fail(
                QStringLiteral("--codepage: no code page is called \"%1\"").arg(*options.codePage));
    }
    if (parser.isSet(set.designer)) {
        const QString mode = parser.value(set.designer);
        // The position in this list is the number stored, so tree gives 2. The order must stay
        // that of the FormDesigner values.
        const QStringList modes{QStringLiteral("print"), QStringLiteral("skip"),
                                QStringLiteral("tree")};
        const qsizetype chosen = modes.indexOf(mode);
        if (chosen < 0) return fail(QStringLiteral("--designer takes print, skip or tree"));
        options.designer = static_cast<int>(chosen);
    }
    if (parser.isSet(set.paper)) {
        const QString name = parser.value(set.paper);
        options.paper = PaperNamed(name);
        if (!options.paper)
            return fail(QStringLiteral("--paper: no paper is called \"%1\"; the papers are %2")
                            .arg(name, PaperNameList()));
    }
    options.pdf = parser.value(set.pdf);
    options.pngDir = parser.value(set.png);
    const QString scale = parser.value(set.pngScale);
    const QString pages = parser.value(set.pages);
    const QString copies = parser.value(set.copies);
    // Unlike value(), which gives the last occurrence, values() keeps every --select in the order
    // given.
    options.selections = parser.values(set.select);
    options.outline = parser.isSet(set.outline);
    options.withPages = parser.isSet(set.withPages);
    options.dump = parser.isSet(set.dump);
    options.settings = parser.isSet(set.settings);
    options.quiet = parser.isSet(set.quiet);
    options.print = parser.isSet(set.print);
    options.printer = split.printer;

    bool ok = true;
    // Converted only when given; otherwise the empty text would fail and the default of 1.0 would
    // be lost.
    if (parser.isSet(set.pngScale)) {
        options.pngScale = scale.toDouble(&ok);
        if (!ok || !(options.pngScale >= 0.05 && options.pngScale <= 8))
            return fail(QStringLiteral("--png-scale takes a number from 0.05 to 8"));
    }
    if (parser.isSet(set.pages) && !ParsePages(pages, options.fromPage, options.toPage))
        return fail(QStringLiteral("--pages takes FROM-TO, e.g. 2-5, 3- or 4"));
    if (parser.isSet(set.copies)) {
        options.copies = copies.toInt(&ok);
        if (!ok || options.copies < 1 || options.copies > 999)
            return fail(QStringLiteral("--copies takes a number from 1 to 999"));
    }

    QStringList positional = parser.positionalArguments();
    // With "--print big.bas" no positional argument is left, so the word taken as the printer
    // becomes the input and the printer name is emptied. This has to come before the tests for a
    // surplus or missing INPUT.
    if (split.tentative && positional.isEmpty()) {
        positional.append(options.printer);
        options.printer.clear();
    }
    if (positional.size() > 1) return fail(QStringLiteral("only one INPUT may be given"));
    if (!positional.isEmpty()) options.input = positional.front();
    // main answers --settings before it opens any input, so an outline asked for as well would
    // never appear.
    if (options.outline && options.settings)
        return fail(QStringLiteral("--outline and --settings cannot be combined"));
    if (options.withPages && !options.outline)
        return fail(QStringLiteral("--with-pages needs --outline"));
    // The settings are the same whatever is to be printed.
    if (positional.isEmpty() && !options.settings) return fail(QStringLiteral("INPUT is missing"));
    return {options, {}};
}

} // namespace vellix::cli
