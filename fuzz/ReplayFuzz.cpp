// The replay of random record lists: the input records a page through the canvas's own
// operations (any coordinates, texts with broken surrogates, any fonts, pens, brushes and
// image names) and replays it, scaled or not, for the preview or the printer, onto the
// recording target and onto a small picture. Every text record must reach the target as one
// text call whenever text is drawn at all, a replay must leave the canvas's records and
// running style as they were, and a second replay must give the same calls.

#include "FuzzSupport.h"
#include "platform/drawing/PainterTarget.h"
#include "platform/drawing/ResourcePictures.h"
#include "platform/Progress.h"
#include "RecordingTarget.h"
#include "render/ImageRegistry.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"

#include <array>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <limits>

using namespace vellix;

namespace {

constexpr int kMaxRecords = 2000;
constexpr int kExtremes[] = {std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max(),
                             -32769,
                             -32768,
                             32767,
                             32768,
                             -1,
                             0,
                             1,
                             816,
                             1056};
// Sizes are 16 bits in the settings, so a recorded font height stays within these.
constexpr int kFontSizes[] = {-32768, -10, 0, 1, 2, 8, 10, 12, 36, 300, 32767};
constexpr int kFontHeights[] = {-43691, -43690, -400, -13, -1, 0, 1, 13, 400, 43690, 43696};
const char* const kFaces[] = {"arial", "Courier New", "times new roman", "no such face"};
// 20 and 21 stand either side of the thumbnail scale on a landscape page.
constexpr int kPictureSides[] = {1, 9, 20, 21, 64, 120};
const char* const kImages[] = {"NEXTLINE_1", "fuzz-dot", "", "unknown"};

int PickCoordinate(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return in.PickValueInArray(kExtremes);
    case 1:
        return in.ConsumeIntegral<int>();
    default:
        return in.ConsumeIntegralInRange(-100, 1200);
    }
}

// Texts from a small alphabet of every kind of character a page can carry: letters and
// blanks, controls and NUL, accents, the euro sign, a combining mark, right-to-left and CJK
// letters, a byte-order mark and lone surrogates. Random code points would make the painter
// keep a glyph picture for each of thousands of characters in every font it meets.
QString PickText(FuzzedDataProvider& in) {
    static constexpr char16_t kAlphabet[] = {u'A',   u'W',   u'i',   u'x',   u'_',   u' ',
                                             u'(',   u'"',   u'\'',  u'%',   u'\t',  u'\0',
                                             0x0001, 0x007F, 0x00A0, 0x00E9, 0x20AC, 0x0301,
                                             0x05D0, 0x4E00, 0xFEFF, 0xFFFD, 0xD800, 0xDC00};
    QString text;
    for (const char byte : in.ConsumeRandomLengthString(48))
        text += QChar(kAlphabet[static_cast<unsigned char>(byte) % std::size(kAlphabet)]);
    return text;
}

TFont PickFont(FuzzedDataProvider& in) {
    const QString face = QString::fromLatin1(in.PickValueInArray(kFaces));
    TFont font(face, in.PickValueInArray(kFontSizes));
    font.Style.Bold = in.ConsumeBool();
    font.Style.Italic = in.ConsumeBool();
    font.Style.Underline = in.ConsumeBool();
    font.Style.StrikeOut = in.ConsumeBool();
    font.Color = in.ConsumeIntegral<TColor>();
    if (in.ConsumeIntegralInRange(0, 7) == 0) font.SetHeight(in.PickValueInArray(kFontHeights));
    return font;
}

TPen PickPen(FuzzedDataProvider& in) {
    TPen pen;
    pen.Color = in.ConsumeIntegral<TColor>();
    pen.Style = static_cast<TPenStyle>(in.ConsumeIntegralInRange(0, 6));
    pen.Width = in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 40) : PickCoordinate(in);
    return pen;
}

TBrush PickBrush(FuzzedDataProvider& in) {
    return {in.ConsumeIntegral<TColor>(),
            static_cast<TBrushStyle>(in.ConsumeIntegralInRange(0, 7))};
}

void Record(TVirtCanvas& canvas, FuzzedDataProvider& in) {
    const int kind = in.ConsumeIntegralInRange(0, 20);
    // Taken in a fixed order: the order in which call arguments are worked out is not.
    std::array<int, 8> c{};
    for (int& value : c)
        value = PickCoordinate(in);
    const QString image = QString::fromLatin1(in.PickValueInArray(kImages));
    switch (kind) {
    case 0:
        canvas.TextOut(c[0], c[1], PickText(in));
        break;
    case 1:
        canvas.LineTo(c[0], c[1]);
        break;
    case 2:
        canvas.MoveTo(c[0], c[1]);
        break;
    case 3:
        canvas.SetPenPos(c[0], c[1]);
        break;
    case 4:
        canvas.Rectangle(c[0], c[1], c[2], c[3]);
        break;
    case 5:
        canvas.FillRect(c[0], c[1], c[2], c[3]);
        break;
    case 6:
        canvas.Ellipse(c[0], c[1], c[2], c[3]);
        break;
    case 7:
        canvas.RoundRect(c[0], c[1], c[2], c[3], c[4], c[5]);
        break;
    case 8:
        canvas.Arc(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
        break;
    case 9:
        canvas.Chord(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
        break;
    case 10:
        canvas.Pie(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
        break;
    case 11:
        canvas.DrawImage(c[0], c[1], image);
        break;
    case 12:
        canvas.StretchDrawImage(c[0], c[1], c[2], c[3], image);
        break;
    case 13:
        canvas.SetTransparent();
        break;
    case 14:
        canvas.SetOpaque();
        break;
    case 15:
        canvas.WatermarkText(PickText(in), c[0], c[1], c[2], c[3]);
        break;
    case 16:
        canvas.SetFont(PickFont(in));
        break;
    case 17:
        canvas.SetPen(PickPen(in));
        break;
    case 18:
        canvas.SetBrush(PickBrush(in));
        break;
    case 19:
        canvas.SetFontHeight(in.PickValueInArray(kFontHeights));
        break;
    default:
        canvas.SetFont(nullptr);
        break;
    }
}

// The replay's options, with a gauge of its own for each replay when `Gauge` is set.
struct TReplayChoice {
    TReplayOptions Options;
    bool Gauge = false;
};

TReplayChoice PickReplay(FuzzedDataProvider& in) {
    TReplayChoice r;
    r.Options.Scale = in.ConsumeBool();
    r.Options.ScaleX = in.ConsumeIntegralInRange(-1, 3);
    r.Options.ScaleY = in.ConsumeIntegralInRange(-1, 3);
    r.Options.Printing = in.ConsumeBool();
    r.Options.AspectX = in.ConsumeIntegralInRange(-1, 2);
    r.Options.AspectY = in.ConsumeIntegralInRange(-1, 2);
    r.Gauge = in.ConsumeBool();
    return r;
}

// What a replay must leave as it found it.
struct TCanvasState {
    TFont Font;
    TPen Pen;
    TBrush Brush;
    int PrintFontHeight = 0;
    int Count = 0;
    friend bool operator==(const TCanvasState&, const TCanvasState&) = default;
};

TCanvasState StateOf(const TVirtCanvas& canvas) {
    return {canvas.Font(), canvas.Pen(), canvas.Brush(), canvas.PrintFontHeight(), canvas.Count()};
}

void Replay(TVirtCanvas& canvas, TDrawingTarget& target, const TReplayChoice& r) {
    TProgressGauge gauge;
    TReplayOptions options = r.Options;
    options.Gauge = r.Gauge ? &gauge : nullptr;
    const TCanvasState before = StateOf(canvas);
    const TRect printRect = canvas.PrintRect();
    canvas.DrawToCanvas(target, options);
    FUZZ_CHECK(gauge.Progress() == 0);
    FUZZ_CHECK(StateOf(canvas) == before);
    // Only a printing replay that found no rectangle kept keeps the one it measured.
    if (!options.Printing || printRect.Right != 0)
        FUZZ_CHECK(canvas.PrintRect() == printRect);
    else
        FUZZ_CHECK(canvas.PrintRect() == target.ClipRect());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartHeadless(argc, argv);
    RegisterImage(LoadResourcePicture(QStringLiteral("NEXTLINE_1")), QStringLiteral("NEXTLINE_1"));
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::black);
    RegisterImage(dot, QStringLiteral("fuzz-dot"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const TSize page = TPageStorage::PageSize(in.ConsumeBool());
    const TFont font = PickFont(in);
    const TBrush brush = PickBrush(in);
    TVirtCanvas canvas;
    canvas.InitObject(page.Width, page.Height, &font, PickPen(in), &brush);
    canvas.SetPageRect({0, 0, page.Width, page.Height});
    const TReplayChoice choice = PickReplay(in);
    // A few picture sizes only: the painter keeps glyph pictures per font and scale, as long
    // as the font lives, and the measuring cache keeps every font alive.
    const int imageWidth = in.PickValueInArray(kPictureSides);
    const int imageHeight = in.PickValueInArray(kPictureSides);
    while (in.remaining_bytes() > 0 && canvas.Count() < kMaxRecords)
        Record(canvas, in);

    int texts = 0;
    for (int i = 0; i < canvas.Count(); ++i)
        if (canvas.View(i).Kind == TRecordKind::TextOut) ++texts;

    TRecordingTarget recorder({0, 0, imageWidth, imageHeight});
    Replay(canvas, recorder, choice);
    const QStringList calls = recorder.Calls();
    const bool textDrawn =
        !choice.Options.Printing || (choice.Options.AspectX > 0 && choice.Options.AspectY > 0);
    const int watermarks =
        static_cast<int>(recorder.CallsOf(QStringLiteral("SetRotatedFont")).size());
    FUZZ_CHECK(recorder.CallsOf(QStringLiteral("TextOut")).size() ==
               (textDrawn ? texts : 0) + watermarks);
    // A replay leaves the running style as the recording left it, so a second one draws
    // alike, printing too (it maps onto the rectangle the first one kept, of the same size).
    TRecordingTarget again({0, 0, imageWidth, imageHeight});
    Replay(canvas, again, choice);
    FUZZ_CHECK(again.Calls() == calls);

    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    TPainterTarget painter(image);
    Replay(canvas, painter, choice);
    return 0;
}
