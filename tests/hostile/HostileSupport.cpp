/*
 * Gathers what a finished build has recorded over all its pages, either the code rows or every
 * text, so that tests can hold it against the source lines, row by row or by a tally of
 * characters.
 */
#include "HostileSupport.h"

#include "EngineSupport.h"
#include "layout/TextSteps.h"

#include <map>

namespace vellix::test {

std::vector<TRecordView> AllCodeRows(TSourceCodePrint& engine) {
    std::vector<TRecordView> rows;
    for (int page = 1; page <= engine.PageStore->PageCount(); ++page)
        for (TRecordView& row : CodeRows(engine, page))
            rows.push_back(std::move(row));
    return rows;
}

QStringList AllTexts(TSourceCodePrint& engine) {
    QStringList texts;
    for (int page = 1; page <= engine.PageStore->PageCount(); ++page) {
        const TVirtCanvas& canvas = *engine.PageStore->Page(page)->Canvas;
        for (const TDrawRecord& record : canvas.Records())
            if (const auto* text = std::get_if<rec::TextOut>(&record))
                texts.append(canvas.Text(text->Text));
    }
    return texts;
}

// Counts up for the lines and down for the texts, so order and wrapping do not matter. Lines "aab"
// against texts "ab" give "a"; surplus characters, such as those of headers, are ignored.
QString MissingWordCharacters(const QStringList& lines, const QStringList& texts) {
    std::map<char16_t, long long> left;
    for (const QString& line : lines)
        for (const QChar c : line)
            if (IsWordChar(c)) ++left[c.unicode()];
    for (const QString& text : texts)
        for (const QChar c : text)
            if (IsWordChar(c)) --left[c.unicode()];
    QString missing;
    for (const auto& [c, count] : left)
        if (count > 0) missing += QString(static_cast<qsizetype>(count), QChar(c));
    return missing;
}

} // namespace vellix::test
