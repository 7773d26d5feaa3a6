/*
 * Spends a run of fuzz bytes on choices and writes the PDF they describe. Pages are first recorded
 * on virtual canvases, with random fonts, pens, shapes, pictures and texts, then replayed onto a
 * PDF target in an order that may repeat a page or leave one empty. The outline, links and labels
 * are chosen before the records, and the records are made before the file is opened. Since each
 * choice draws from the same TByteChoices, adding, dropping or moving one changes what a saved
 * input produces.
 */
#include "RandomPdf.h"

#include "platform/drawing/Paper.h"
#include "platform/drawing/ResourcePictures.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/PdfTarget.h"
#include "render/ImageRegistry.h"
#include "render/OutlinePdf.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"

#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace vellix::fuzz {

namespace {

// Upper bounds on the work one input can ask for; the bytes left usually matter too, since
// recording stops when they run out.
constexpr int kMaxRecordsPerPage = 400;
constexpr int kMaxCanvases = 6;
// The pages of a long document, where each page replays one of the few recorded ones.
constexpr int kLongDocumentPages = 3000;

// Both ends of int and the values on either side of the signed 16-bit limits, where sums and
// narrowing go wrong first, with small values around zero.
constexpr int kExtremes[] = {std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max(),
                             -32769,
                             -32768,
                             -1000,
                             -1,
                             0,
                             1,
                             32767,
                             32768,
                             816,
                             1056};
constexpr int kFontSizes[] = {-32768, -10, 0, 1, 2, 6, 8, 10, 12, 36, 300, 32767};
constexpr int kFontHeights[] = {-43691, -43690, -400, -13, -1, 0, 1, 13, 400, 43690, 43696};
// Liberation and DejaVu are TrueType (CID fonts in the PDF); Droid Sans Fallback has the
// CJK letters; the URW faces are CFF (Type 3 fonts in the PDF).
const char* const kFaces[] = {"arial",        "Courier New",         "times new roman",
                              "no such face", "DejaVu Sans",         "Droid Sans Fallback",
                              "Nimbus Sans",  "Standard Symbols PS", "Z003",
                              "URW Bookman"};
const char* const kImages[] = {"NEXTLINE_1", "random-pdf-dot", "random-pdf-clear", "", "unknown"};
// Zero and negative resolutions are here on purpose, beside ordinary ones.
constexpr int kResolutions[] = {72, 96, 300, 600, 1200, 1, 7, 0, -5, 4800};
// Used for link sides and for the place a destination leads to. Not a number and infinity are
// included because they have no form as a PDF number.
constexpr double kPlaces[] = {0,
                              10.5,
                              -1,
                              612,
                              792,
                              -1e12,
                              1e12,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};

// Letters of every script and kind a page may carry: ASCII with the PDF's delimiters, Latin
// beyond Latin-1, combining marks, Greek, Cyrillic, the scripts written right to left, Indic
// and South-East Asian scripts, CJK, symbols, controls, joiners and direction marks, private
// use, unassigned and non-characters, lone surrogates and letters beyond the BMP.
constexpr char32_t kAlphabet[] = {
    U'A',    U'W',    U'i',    U'x',     U'_',   U' ',    U'(',    U')',     U'\\',   U'%',
    U'<',    U'>',    U'[',    U']',     U'/',   U'#',    U'\t',   U'\0',    0x01,    0x7F,
    U'\r',   U'\n',   0xA0,    0xE9,     0xFF,   0x152,   0x17D,   0x20AC,   0x2026,  0x301,
    0x308,   0x3A9,   0x3B1,   0x416,    0x44F,  0x531,   0x5D0,   0x5EA,    0x627,   0x644,
    0x6F1,   0x710,   0x780,   0x7C0,    0x915,  0x93F,   0x995,   0xB95,    0xE01,   0xE31,
    0xE81,   0xF40,   0x1000,  0x10D0,   0x1100, 0x1200,  0x13A0,  0x1401,   0x1681,  0x16A0,
    0x1780,  0x1820,  0x200B,  0x200D,   0x200E, 0x202E,  0x2028,  0x2060,   0x2192,  0x2500,
    0x25A0,  0x2713,  0x2603,  0x222B,   0x3000, 0x3042,  0x30A2,  0x4E00,   0x9FA5,  0xAC00,
    0xD7A3,  0xE000,  0xF8FF,  0xFB01,   0xFE0F, 0xFEFF,  0xFFFD,  0xFFFE,   0xFFFF,  0x378,
    0x2FFF,  0xD800,  0xDBFF,  0xDC00,   0xDFFF, 0x1F600, 0x1F468, 0x10FFFF, 0xE0001, 0x1D11E,
    0x13000, 0x20000, 0x1F1FA, 0x100000,
};

void Append(QString& text, char32_t c) {
    // QString holds UTF-16, so a letter beyond 0xFFFF takes two units: 0x1F600 becomes D83D DE00.
    // A surrogate from the alphabet goes through the other branch unchanged and so stays a lone
    // one.
    if (c >= 0x10000) {
        text += QChar(QChar::highSurrogate(c));
        text += QChar(QChar::lowSurrogate(c));
    } else {
        text += QChar(static_cast<char16_t>(c));
    }
}

QString PickText(TByteChoices& in) {
    QString text;
    const int mode = in.Int(0, 15);
    if (mode == 0) {
        // A run of consecutive characters: hundreds of distinct glyphs in one face, more than
        // a Type 3 font holds.
        const auto start = static_cast<char32_t>(in.InRange(0x20, 0x2FFFF));
        const int length = in.Int(0, 300);
        // Spends no bytes per letter, so it needn't watch what remains. A run may cross 0xFFFF:
        // from 0xFF00, the first 256 letters are single units and the later ones pairs.
        for (int i = 0; i < length; ++i)
            Append(text, start + static_cast<char32_t>(i));
        return text;
    }
    const int length = in.Int(0, 40);
    for (int i = 0; i < length && in.Remaining() > 0; ++i) {
        // The two numbers past the end of the alphabet stand for a random letter of the first
        // plane and one of the whole Unicode range. Both ranges include surrogates.
        const int pick = in.Int(0, static_cast<int>(std::size(kAlphabet)) + 1);
        if (pick < static_cast<int>(std::size(kAlphabet)))
            Append(text, kAlphabet[pick]);
        else if (pick == static_cast<int>(std::size(kAlphabet)))
            Append(text, static_cast<char32_t>(in.InRange(0, 0xFFFF)));
        else
            Append(text, static_cast<char32_t>(in.InRange(0, 0x10FFFF)));
    }
    return text;
}

int PickCoordinate(TByteChoices& in) {
    // Six cases in eight stay between -100 and 1200, so that much of the drawing lands on or near
    // the page; the others try the extremes and the full range of int.
    switch (in.Int(0, 7)) {
    case 0:
        return in.Pick(kExtremes);
    case 1:
        return static_cast<int>(
            in.InRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    default:
        return in.Int(-100, 1200);
    }
}

TColor PickColor(TByteChoices& in) {
    // Covers all 32 bits, so the top byte varies too and not just the three colour bytes.
    return static_cast<TColor>(in.InRange(0, 0xFFFFFFFFLL));
}

TFont PickFont(TByteChoices& in) {
    TFont font(QString::fromLatin1(in.Pick(kFaces)), in.Pick(kFontSizes));
    // One number carries four independent flags: 5 is bold and underlined.
    const int style = in.Int(0, 15);
    font.Style.Bold = style & 1;
    font.Style.Italic = style & 2;
    font.Style.Underline = style & 4;
    font.Style.StrikeOut = style & 8;
    font.Color = PickColor(in);
    // Comes after the size given to the constructor, so in these cases the font has had both set.
    if (in.Int(0, 7) == 0) font.SetHeight(in.Pick(kFontHeights));
    return font;
}

TPen PickPen(TByteChoices& in) {
    TPen pen;
    pen.Color = PickColor(in);
    pen.Style = static_cast<TPenStyle>(in.Int(0, 6));
    // Half the widths are small, with zero and negative ones among them; the rest may be as
    // extreme as a coordinate.
    pen.Width = in.Bool() ? in.Int(-2, 40) : PickCoordinate(in);
    return pen;
}

TBrush PickBrush(TByteChoices& in) {
    // A braced list is evaluated from left to right, so the colour takes its bytes before the
    // style.
    return {PickColor(in), static_cast<TBrushStyle>(in.Int(0, 7))};
}

// The coordinates each kind of record takes, by the kind's number below.
constexpr int kCoordinates[] = {2, 2, 2, 2, 4, 4, 4, 6, 8, 8, 8, 2, 4, 0, 0, 4, 0, 0, 0, 0, 0};

void Record(TVirtCanvas& canvas, TByteChoices& in) {
    // The kind indexes kCoordinates and selects the case below, so a new kind needs a place in the
    // table, a case and a higher bound here. Kind 20 falls to the default.
    const int kind = in.Int(0, 20);
    // Eight is the largest number in kCoordinates; a kind that takes more would need a larger
    // array.
    std::array<int, 8> c{};
    for (int i = 0; i < kCoordinates[kind]; ++i)
        c[static_cast<std::size_t>(i)] = PickCoordinate(in);
    // Picked only for the two picture kinds, so that the others spend no byte on it. Two of the
    // names, the empty one and "unknown", are not registered by RegisterRandomPictures.
    const QString image =
        kind == 11 || kind == 12 ? QString::fromLatin1(in.Pick(kImages)) : QString();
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
        canvas.SetFontHeight(in.Pick(kFontHeights));
        break;
    default:
        // Records a null font, to see that replay copes with having none.
        canvas.SetFont(nullptr);
        break;
    }
}

// A recorded page and the way it is replayed.
struct TPage {
    // Owned here and kept until the document is finished, as one canvas may be replayed for many
    // pages.
    std::unique_ptr<TVirtCanvas> Canvas;
    bool Landscape = true;
    TReplayOptions Options;
};

TReplayOptions PickReplay(TByteChoices& in, int resolution) {
    switch (in.Int(0, 3)) {
    case 0:
        return TReplayOptions::Preview();
    case 1:
        // What a PDF of printer rules does: square pixels, the PDF's own resolution.
        return TReplayOptions::Printed(resolution, resolution);
    default: {
        // Half the picks come here and mix the options freely, with scales and aspects of zero and
        // below that the two ready-made sets needn't contain.
        TReplayOptions options;
        options.Scale = in.Bool();
        options.ScaleX = in.Int(-1, 3);
        options.ScaleY = in.Int(-1, 3);
        options.Printing = in.Bool();
        options.AspectX = in.Int(-1, 2);
        options.AspectY = in.Int(-1, 2);
        return options;
    }
    }
}

TRect PickPageRect(TByteChoices& in, TSize size) {
    // Twelve cases in sixteen give the whole page. The others are an empty rectangle, a single
    // unit, one reaching far outside the page, and one with its corners swapped.
    switch (in.Int(0, 15)) {
    case 0:
        return {0, 0, 0, 0};
    case 1:
        return {0, 0, 1, 1};
    case 2:
        return {-5, -5, 32767, 32767};
    case 3:
        return {size.Width, size.Height, 0, 0};
    default:
        return {0, 0, size.Width, size.Height};
    }
}

TPage PickPage(TByteChoices& in, int resolution, int& records) {
    TPage page;
    page.Landscape = in.Bool();
    // The canvas is made for the same orientation that later chooses the sheet, so both must come
    // from page.Landscape.
    const TSize size = TPageStorage::PageSize(page.Landscape);
    const TFont font = PickFont(in);
    const TBrush brush = PickBrush(in);
    page.Canvas = std::make_unique<TVirtCanvas>();
    page.Canvas->InitObject(size.Width, size.Height, &font, PickPen(in), &brush);
    page.Canvas->SetPageRect(PickPageRect(in, size));
    page.Options = PickReplay(in, resolution);
    const int count = in.Int(0, kMaxRecordsPerPage);
    // The count is only a wish: once the input is used up, recording stops, and pages picked later
    // may have no records at all.
    for (int i = 0; i < count && in.Remaining() > 0; ++i)
        Record(*page.Canvas, in);
    // Adds what the canvas reports, not the count asked for, which the loop may not have reached.
    records += page.Canvas->Count();
    return page;
}

TPdfDestination PickDestination(TByteChoices& in, int pages) {
    // Reaches past both ends: for three pages the number runs from -2 to 4, so some destinations
    // lead to no page.
    return {in.Int(-2, pages + 1), in.Pick(kPlaces)};
}

// A tree of at most `room` items, three levels deep.
std::vector<TPdfOutlineItem> PickOutline(TByteChoices& in, int pages, int depth, int& room) {
    std::vector<TPdfOutlineItem> items;
    // Depths 0, 1 and 2 may have items and deeper calls return an empty list, which ends the
    // recursion.
    const int count = depth > 2 ? 0 : in.Int(0, 4);
    // The room is one counter shared by reference through the whole tree, so items made for a
    // child list leave fewer for the siblings that come after it.
    for (int i = 0; i < count && room > 0; ++i, --room) {
        TPdfOutlineItem item;
        item.Title = PickText(in);
        item.Target = PickDestination(in, pages);
        if (in.Int(0, 3) == 0) item.Children = PickOutline(in, pages, depth + 1, room);
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<TPdfLink> PickLinks(TByteChoices& in, int pages) {
    std::vector<TPdfLink> links(static_cast<std::size_t>(in.Int(0, 3)));
    // The four sides are picked independently, so a link may be empty, turned inside out or not
    // finite.
    for (TPdfLink& link : links) {
        link.Left = in.Pick(kPlaces);
        link.Bottom = in.Pick(kPlaces);
        link.Right = in.Pick(kPlaces);
        link.Top = in.Pick(kPlaces);
        link.Target = PickDestination(in, pages);
    }
    return links;
}

// Labels as a listing gives them (runs of numbers, with a prefix or none, leading zeros,
// report names), or random texts, sometimes fewer or more than there are pages.
std::vector<QString> PickLabels(TByteChoices& in, int pages) {
    const int mode = in.Int(0, 3);
    if (mode == 0) return {};
    // With one page and -2 the sum is below zero, so it is held at 0 and no labels are made.
    const int count = std::max(0, pages + in.Int(-2, 2));
    std::vector<QString> labels;
    static const char* const kPrefixes[] = {"", "A-", "Title", "0", "Index ", "9"};
    // Modes 1 and 2 join a prefix and a number. With i = 7, the prefix "0" and 0 added the label
    // is "07"; with "A-" and 1 added it is "A-8". Adding 0 or 1 at random repeats or skips a
    // number now and then, which breaks the runs. One label in eight is the prefix alone, possibly
    // empty.
    for (int i = 0; i < count; ++i) {
        if (mode == 3)
            labels.push_back(PickText(in));
        else if (in.Int(0, 7) == 0)
            labels.push_back(QString::fromLatin1(in.Pick(kPrefixes)));
        else
            labels.push_back(QString::fromLatin1(in.Pick(kPrefixes)) +
                             QString::number(i + in.Int(0, 1)));
    }
    return labels;
}

} // namespace

// Runs for each document, so it must bear being called again. The names have to match those in
// kImages, or the picture records would find nothing.
void RegisterRandomPictures() {
    // The resource is loaded only when the name isn't registered yet, which spares later calls the
    // loading.
    if (!IsImageRegistered(QStringLiteral("NEXTLINE_1")))
        RegisterImage(LoadResourcePicture(QStringLiteral("NEXTLINE_1")),
                      QStringLiteral("NEXTLINE_1"));
    QImage dot(1, 1, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled; without this the same input could give
    // different files.
    dot.fill(Qt::black);
    RegisterImage(dot, QStringLiteral("random-pdf-dot"));
    // Transparent pixels give the picture a soft mask.
    QImage clear(3, 2, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // Five of the six pixels are fully transparent and this one, in the middle of the lower row,
    // is about half so (128 of 255), giving the mask more than one level.
    clear.setPixel(1, 1, qRgba(200, 10, 10, 128));
    RegisterImage(clear, QStringLiteral("random-pdf-clear"));
}

TRandomPdf WriteRandomPdf(TByteChoices& in, const QString& path) {
    RegisterRandomPictures();
    TRandomPdf made;
    // What the document is made of first, so that the bytes left over become the records.
    const int resolution = in.Pick(kResolutions);
    TPdfInfo info;
    if (in.Bool()) info.Title = PickText(in);
    if (in.Bool()) info.Subject = PickText(in);
    if (in.Bool()) info.Author = PickText(in);
    const int canvases = in.Int(0, kMaxCanvases);
    // One entry a page: the index of a canvas, or -1 for an empty page.
    std::vector<int> order;
    if (in.Int(0, 31) == 0) {
        const int pages = in.Int(1, kLongDocumentPages);
        // Three canvases give 0, 1, 2, 0, 1, 2 and so on. Without any canvas each page is empty,
        // which also keeps the remainder from dividing by zero.
        for (int i = 0; i < pages; ++i)
            order.push_back(canvases == 0 ? -1 : i % canvases);
    } else {
        for (int i = 0; i < canvases; ++i) {
            // Each canvas adds one to three pages, so two canvases may give 0, -1, 0, 1, and six
            // give 18 pages at most.
            order.push_back(i);
            // An empty page now and then, and a page printed twice.
            if (in.Int(0, 7) == 0) order.push_back(-1);
            if (in.Int(0, 7) == 0) order.push_back(i);
        }
    }
    made.Pages = static_cast<int>(order.size());
    int room = 16;
    std::vector<TPdfOutlineItem> outline = PickOutline(in, made.Pages, 0, room);
    std::vector<QString> labels = PickLabels(in, made.Pages);
    // Only the first eight pages can have links, so that a long document doesn't use up the input
    // before the records.
    std::vector<std::vector<TPdfLink>> links;
    for (int i = 0; i < std::min(made.Pages, 8); ++i)
        links.push_back(PickLinks(in, made.Pages));
    // One orientation for each empty page, in page order, up to sixteen. They are picked now
    // because the writing loop below no longer reads the input.
    std::vector<bool> emptyLandscape;
    for (const int page : order)
        if (page < 0 && emptyLandscape.size() < 16) emptyLandscape.push_back(in.Bool());

    std::vector<TPage> recorded(static_cast<std::size_t>(canvases));
    for (TPage& page : recorded)
        page = PickPage(in, resolution, made.Records);

    TPdfDocument document(path, info);
    // Pages and Records are already set at this point; Written is left as it was.
    if (!document.IsOpen()) return made;
    // Draws into the document, so it is declared after it and destroyed before it.
    TPdfTarget target(document, resolution);
    std::size_t empty = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        TPage* page = order[i] < 0 ? nullptr : &recorded[static_cast<std::size_t>(order[i])];
        // The counter moves on only for empty pages, so each takes its own orientation. Empty
        // pages after the sixteenth find none left and are upright.
        const bool landscape =
            page ? page->Landscape : empty < emptyLandscape.size() && emptyLandscape[empty++];
        // Letter is 612 by 792 points upright, and the sides change places for landscape.
        const QSizeF sheet = PaperPoints(TPaper::Letter, landscape);
        target.BeginPage(sheet.width(), sheet.height());
        if (page) {
            // As a PDF of printer rules fits every page to its own sheet.
            page->Canvas->SetPrintRect({});
            page->Canvas->DrawToCanvas(target, page->Options);
        }
        // Each page is visited once, so its links can be moved out; later pages get an empty list.
        target.EndPage(i < links.size() ? std::move(links[i]) : std::vector<TPdfLink>{});
    }
    // The outline and the labels may name pages that don't exist. They are handed over once the
    // pages are drawn, and must be there before Finish.
    document.SetOutline(std::move(outline));
    document.SetPageLabels(std::move(labels));
    // The caller learns from Written whether finishing the file succeeded, which is a different
    // matter from having opened it.
    made.Written = document.Finish();
    return made;
}

} // namespace vellix::fuzz
