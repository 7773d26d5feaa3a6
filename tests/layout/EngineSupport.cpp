/*
 * Builds laid-out listings for tests and reads back what was drawn. Each engine gets its settings
 * from a file of its own and then its page setup, after which lines can be laid out. The readers
 * copy a page's records in drawing order and narrow them by kind, then by position.
 */
#include "EngineSupport.h"

#include "reports/Reports.h"
#include "TestSupport.h"

namespace vellix::test {

QStringList Filler(int n) {
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines.append(QString("x = %1").arg(i));
    return lines;
}

std::unique_ptr<TSourceCodePrint> NewEngine(const QByteArray& ini) {
    // Shared by every call, so the counter must give each INI text a new name; otherwise a later
    // engine would overwrite an earlier one's file.
    static ScratchDir dir;
    static int serial = 0;
    const QString path = dir.WriteFile(QString("settings-%1.ini").arg(++serial), ini);
    auto engine = std::make_unique<TSourceCodePrint>();
    engine->LoadSettings(path);
    engine->SetPageSize(TFont("arial", 10), TPen{}, TBrush{});
    return engine;
}

std::unique_ptr<TSourceCodePrint> BuildLines(const QStringList& lines, const QByteArray& ini) {
    auto engine = NewEngine(ini);
    engine->BuildLines(nullptr, lines, TReports());
    return engine;
}

std::vector<TRecordView> RecordsOn(TSourceCodePrint& engine, int page) {
    std::vector<TRecordView> views;
    const TVirtCanvas& canvas = *engine.PageStore->Page(page)->Canvas;
    for (int i = 0; i < canvas.Count(); ++i)
        views.push_back(canvas.View(i));
    return views;
}

std::vector<TRecordView> RecordsOn(TSourceCodePrint& engine, int page, TRecordKind kind) {
    std::vector<TRecordView> views;
    for (const TRecordView& view : RecordsOn(engine, page))
        if (view.Kind == kind) views.push_back(view);
    return views;
}

std::vector<TRecordView> CodeRows(TSourceCodePrint& engine, int page) {
    std::vector<TRecordView> rows;
    for (const TRecordView& view : RecordsOn(engine, page, TRecordKind::TextOut)) {
        // Exact equality drops texts placed elsewhere, such as an eye note's remark at LeftColumnX
        // + 65.
        const bool atColumn = view.X1 == engine.LeftColumnX || view.X1 == engine.RightColumnX;
        if (atColumn && view.Y1 >= engine.TopY && view.Y1 <= engine.BottomLimit)
            rows.push_back(view);
    }
    return rows;
}

} // namespace vellix::test
