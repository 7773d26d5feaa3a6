// A file of a million short lines, laid out to its end. The pages are only recorded, never
// drawn: the layout is what grows with the file.

#include "EngineSupport.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

struct Rows {
    long long count = 0;
    QString last;
};

// The code rows of every page, counted from the records.
Rows CountCodeRows(const TSourceCodePrint& engine) {
    Rows rows;
    for (int page = 1; page <= engine.PageStore->PageCount(); ++page) {
        const TVirtCanvas& canvas = *engine.PageStore->Page(page)->Canvas;
        for (const TDrawRecord& record : canvas.Records()) {
            const auto* text = std::get_if<rec::TextOut>(&record);
            if (!text || (text->X != engine.LeftColumnX && text->X != engine.RightColumnX) ||
                text->Y < engine.TopY || text->Y > engine.BottomLimit)
                continue;
            ++rows.count;
            rows.last = canvas.Text(text->Text);
        }
    }
    return rows;
}

} // namespace

TEST(BigJob, AMillionLinesAreLaidOutToTheEnd) {
    constexpr int kLines = 1000000;
    QByteArray text;
    text.reserve(kLines * 12);
    for (int i = 0; i < kLines; ++i)
        text += "x = " + QByteArray::number(i) + "\r\n";
    test::ScratchDir dir;
    const QString path = dir.WriteFile("Million.bas", text);
    text.clear();

    auto engine = test::NewEngine();
    engine->BuildFile(path, nullptr, TReports());
    const Rows rows = CountCodeRows(*engine);
    EXPECT_EQ(rows.count, kLines);
    EXPECT_EQ(rows.last, "x = 999999");
    const auto perSheet = static_cast<int>(test::CodeRows(*engine, 1).size());
    ASSERT_GT(perSheet, 0);
    EXPECT_EQ(engine->PageStore->PageCount(), (kLines + perSheet - 1) / perSheet);
    // Two logical pages a sheet, a column each: the last column's is the last page number.
    const int perColumn = perSheet / 2;
    EXPECT_EQ(engine->PageNumber, (kLines + perColumn - 1) / perColumn);
}
