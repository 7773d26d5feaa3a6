#include "cli/Options.h"

#include <QRegularExpression>

namespace vellix::cli {

QString UsageText() {
    return QStringLiteral(
        "usage: vellix-print [--ini FILE] [--select SPEC]... [--pdf OUT.pdf]\n"
        "                    [--png DIR [--png-scale S]] [--print [PRINTER]]\n"
        "                    [--pages FROM-TO] [--copies N] [--outline] [--dump]\n"
        "                    [--quiet] INPUT\n"
        "       vellix-print --settings [--ini FILE]\n"
        "INPUT is a project (.mak, .vbp), a source file, or - for text on standard input.");
}

bool Options::DefaultOutput() const {
    return pdf.isEmpty() && pngDir.isEmpty() && !print && !outline && !dump && !settings;
}

namespace {

bool ParsePages(const QString& text, int& from, int& to) {
    static const QRegularExpression form(QStringLiteral("^(\\d*)-(\\d*)$|^(\\d+)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return false;
    bool ok = true;
    if (!m.captured(3).isEmpty()) {
        from = to = m.captured(3).toInt(&ok);
        return ok && from > 0;
    }
    from = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt(&ok);
    if (!ok) return false;
    to = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt(&ok);
    return ok && (to == 0 || from <= to) && (from > 0 || m.captured(1).isEmpty());
}

} // namespace

ParseResult ParseOptions(const QStringList& arguments) {
    Options options;
    QStringList positional;
    bool endOfOptions = false;
    const auto fail = [](const QString& why) { return ParseResult{std::nullopt, why}; };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        const auto next = [&]() -> const QString& { return arguments[++i]; };
        if (endOfOptions || arg == u"-" || !arg.startsWith(u"-")) {
            positional.append(arg);
        } else if (arg == u"--") {
            endOfOptions = true;
        } else if (arg == u"--outline") {
            options.outline = true;
        } else if (arg == u"--dump") {
            options.dump = true;
        } else if (arg == u"--settings") {
            options.settings = true;
        } else if (arg == u"--quiet") {
            options.quiet = true;
        } else if (arg == u"--print") {
            options.print = true;
            if (hasValue && !arguments[i + 1].startsWith(u"-")) options.printer = next();
        } else if (arg.startsWith(u"--print=")) {
            options.print = true;
            options.printer = arg.mid(8);
        } else if (arg == u"--ini" || arg == u"--select" || arg == u"--pdf" || arg == u"--png" ||
                   arg == u"--png-scale" || arg == u"--pages" || arg == u"--copies") {
            if (!hasValue) return fail(arg + QStringLiteral(" needs a value"));
            const QString& value = next();
            bool ok = true;
            if (arg == u"--ini") {
                options.iniFile = value;
            } else if (arg == u"--select") {
                options.selections.append(value);
            } else if (arg == u"--pdf") {
                options.pdf = value;
            } else if (arg == u"--png") {
                options.pngDir = value;
            } else if (arg == u"--png-scale") {
                options.pngScale = value.toDouble(&ok);
                if (!ok || !(options.pngScale >= 0.05 && options.pngScale <= 8))
                    return fail(QStringLiteral("--png-scale takes a number from 0.05 to 8"));
            } else if (arg == u"--pages") {
                if (!ParsePages(value, options.fromPage, options.toPage))
                    return fail(QStringLiteral("--pages takes FROM-TO, e.g. 2-5, 3- or 4"));
            } else if (arg == u"--copies") {
                options.copies = value.toInt(&ok);
                if (!ok || options.copies < 1 || options.copies > 999)
                    return fail(QStringLiteral("--copies takes a number from 1 to 999"));
            }
        } else {
            return fail(QStringLiteral("unknown option ") + arg);
        }
    }
    // "--print INPUT": the word after --print was the input, not a printer's name.
    if (positional.isEmpty() && !options.printer.isEmpty() &&
        !arguments.contains("--print=" + options.printer)) {
        positional.append(options.printer);
        options.printer.clear();
    }
    if (positional.size() > 1) return fail(QStringLiteral("only one INPUT may be given"));
    if (!positional.isEmpty()) options.input = positional.front();
    if (options.outline && options.settings)
        return fail(QStringLiteral("--outline and --settings cannot be combined"));
    // The settings are the same whatever is to be printed.
    if (positional.isEmpty() && !options.settings) return fail(QStringLiteral("INPUT is missing"));
    return {options, {}};
}

} // namespace vellix::cli
