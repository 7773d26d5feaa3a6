/*
 * Reads a whole PDF from memory, strictly, and gathers counts and a list of problems. ReadPdfBack
 * makes one TReader, whose Run goes from the tail of the bytes to the cross-reference table, from
 * there to the objects, and then from the catalog down to pages, fonts, pictures, patterns, links,
 * outline and labels. The order matters: objects are looked up by number in a list that must be
 * filled first, and the page tree is walked before whatever points at pages. Results for shared
 * fonts, images, patterns and streams are remembered by object number. A broken object is noted
 * and the reading goes on, while a broken header, tail or table ends it, as nothing after that
 * could be located.
 */
#include "PdfStructure.h"

#include "PdfContent.h"
#include "PdfSyntax.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <libdeflate.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace vellix::pdfread {

namespace {

// Applied twice: Problem stops adding at this number, and ReadPdfBack trims what the content and
// character map checks, which are handed the list itself, have added beyond it.
constexpr std::size_t kMaxProblems = 40;
// Far more than any page of a listing inflates to; a stream that claims more is broken.
constexpr std::size_t kMaxInflated = std::size_t{1} << 30;

using TKind = TValue::TKind;

// One line of the cross-reference table. Its index in entries_ is the object number, so free
// entries are kept too, to hold their place.
struct TEntry {
    std::uint64_t Offset = 0;
    bool InUse = false;
};

// An object whose whole frame was read, from its number to 'endobj'. For a stream, Value is the
// stream's dictionary and the data stays in the file's bytes, named by DataStart and DataLength.
struct TObject {
    std::size_t Offset = 0;
    // One past the last byte of 'endobj', so that Offset and End make a half-open span for
    // CheckTiling.
    std::size_t End = 0;
    TValue Value;
    bool Stream = false;
    std::size_t DataStart = 0;
    std::size_t DataLength = 0;
};

// Lets unique_ptr give the decompressor back through the library's own call, since it was not made
// with new.
struct TFreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// Reads an unsigned number of at most four bytes, the highest byte first: the bytes 01 02 give
// 258. It does not check the range, so a caller must know that at + size lies within the bytes.
// The cast to unsigned char keeps a byte such as 0xFF from being sign-extended over the bits
// already gathered.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// False for a null value too, so a caller can pass the result of Find directly and may index Items
// up to count once this has returned true. The items are not resolved: a reference in the array
// counts as no number.
bool AllNumbers(const TValue* value, std::size_t count) {
    if (!value || !value->Is(TKind::Array) || value->Items.size() != count) return false;
    for (const TValue& item : value->Items)
        if (!item.IsNumber()) return false;
    return true;
}

// Holds the state of one reading and is used for a single Run. The number 0 serves as "none"
// throughout, for a missing stream, for the parent of the page tree's root and for the trailer as
// the source of a reference, because entry 0 of the table is never read as an object.
class TReader {
public:
    TReader(std::string_view bytes, TPdfReadBack& out) : bytes_(bytes), out_(out) {}
    void Run();

private:
    // Drops further problems silently once the list is full, so a badly broken file cannot make it
    // grow without end from here.
    void Problem(const std::string& what) {
        if (out_.Problems.size() < kMaxProblems) out_.Problems.push_back(what);
    }
    static std::string Name(int number) { return "object " + std::to_string(number); }

    bool ReadTable();
    // Returns the position just after the word 'trailer', or nothing when the table cannot be
    // followed any further.
    std::optional<std::size_t> ReadSubsections(std::size_t at);
    void ReadObject(int number);
    void CheckTiling();
    void CheckReferences(const TValue& value, int from);

    const TObject* Object(int number) const;
    // The value a reference leads to (a direct value stands for itself).
    const TValue* Resolve(const TValue* value) const;
    const TValue* Dictionary(const TValue* value) const;
    // The stream's data inflated; null, with the problem said once, when it cannot be.
    const std::string* Data(int number);
    int StreamNumber(const TValue* value) const;

    void CheckCatalog();
    void CheckPageTree(int node, int parent, int depth);
    void CheckPage(int number, int index);
    TContentNames Resources(const TValue* resources, const std::string& where);
    int CheckFont(int number);
    int CheckType0(int number, const TValue& font);
    int CheckType3(int number, const TValue& font);
    void CheckDescriptor(int number, const std::string& where);
    void CheckFontProgram(int number, const std::string& where);
    void CheckWidths(const TValue* widths, const std::string& where);
    void CheckUnicode(const TValue* map, int codeBytes, const std::string& where);
    bool CheckImage(int number, bool mask);
    bool CheckPattern(int number);
    void CheckDestination(const TValue* destination, const std::string& where);
    void CheckAnnotations(const TValue* annotations, const std::string& where);
    int CheckOutlineItems(const TValue* first, const TValue* last, int parent, int depth);
    void CheckOutline(const TValue* outline);
    void CheckLabels(const TValue* labels);
    void CheckInfo(const TValue* info);

    // The whole file. Offsets in the table and in TObject index into this view, so the bytes must
    // outlive the reader.
    std::string_view bytes_;
    TPdfReadBack& out_;
    // The body runs from bodyStart_ up to, but not including, table_. An object must start inside
    // it, and CheckTiling accounts for its bytes.
    std::size_t bodyStart_ = 0;
    std::size_t table_ = 0;
    std::vector<TEntry> entries_;
    TValue trailer_;
    // Indexed by object number and as long as entries_. An empty place means a free entry or an
    // object that could not be read.
    std::vector<std::optional<TObject>> objects_;
    // Inflated streams by object number. A place that is present but empty marks a stream that was
    // tried and failed, which keeps its problem from being said again.
    std::map<int, std::optional<std::string>> data_;
    // One decompressor serves all the streams of the file, one after another.
    std::unique_ptr<libdeflate_decompressor, TFreeDecompressor> inflater_{
        libdeflate_alloc_decompressor()};
    // The set answers whether an object is a page, for destinations and for pages met twice; the
    // vector beside it keeps the order in which the tree gives them.
    std::set<int> pages_;
    std::vector<int> pageOrder_;
    std::map<int, int> fonts_; // object -> bytes of a code, 0 when broken
    std::map<int, bool> images_;
    std::map<int, bool> patterns_;
    // Shared by all levels of the outline, so that an item reached again by any path is noticed.
    std::set<int> outlineSeen_;
    // Resources and hash of a page's content -> its text shows.
    std::map<std::pair<long long, std::size_t>, int> checkedContents_;
};

// The steps depend on each other. ReadTable fills entries_, which sizes objects_; objects_ must be
// complete before anything is resolved; and references are checked over all objects, including
// those nothing leads to from the catalog.
void TReader::Run() {
    // The size is tested before the version digit at index 7 is read. The shortest header that
    // passes is nine bytes, such as '%PDF-1.7' and a line feed.
    if (!bytes_.starts_with("%PDF-1.") || bytes_.size() < 9 || bytes_[7] < '0' || bytes_[7] > '7') {
        Problem("no %PDF-1.x header");
        return;
    }
    // The header line and the comment lines after it.
    std::size_t at = 0;
    while (at < bytes_.size() && bytes_[at] == '%') {
        while (at < bytes_.size() && bytes_[at] != '\n' && bytes_[at] != '\r')
            ++at;
        while (at < bytes_.size() && (bytes_[at] == '\n' || bytes_[at] == '\r'))
            ++at;
    }
    // The first byte after the leading comment lines. The first object is expected here, with
    // nothing but blanks before it.
    bodyStart_ = at;
    if (!ReadTable()) return;
    objects_.resize(entries_.size());
    // Starts at 1 because entry 0 is the head of the free list and never an object.
    for (std::size_t n = 1; n < entries_.size(); ++n)
        if (entries_[n].InUse) ReadObject(static_cast<int>(n));
    CheckTiling();
    for (std::size_t n = 1; n < objects_.size(); ++n)
        if (objects_[n]) CheckReferences(objects_[n]->Value, static_cast<int>(n));
    CheckReferences(trailer_, 0);
    // Inflates the streams that nothing else asks for as well. Those used later by pages or fonts
    // come from data_, so a failure is reported here and not a second time.
    for (std::size_t n = 1; n < objects_.size(); ++n)
        if (objects_[n] && objects_[n]->Stream) Data(static_cast<int>(n));
    CheckCatalog();
    CheckInfo(trailer_.Find("Info"));
}

// Works from the end backwards, as a reader does: 'startxref' gives the table's offset, the table
// is read up to 'trailer', and the trailer must lead straight back to the same 'startxref'. False
// means the objects cannot be found and Run must stop. Smaller faults, such as a wrong /Size, are
// noted and the reading goes on.
bool TReader::ReadTable() {
    // The last 'startxref' must start within the final 1024 bytes. For a file of 5000 bytes that
    // means at offset 3976 or later.
    const std::size_t tail = bytes_.size() > 1024 ? bytes_.size() - 1024 : 0;
    const std::size_t startxref = bytes_.rfind("startxref");
    if (startxref == std::string_view::npos || startxref < tail) {
        Problem("no startxref near the end");
        return false;
    }
    // The lexer starts behind the nine letters of 'startxref'.
    TLexer lexer(bytes_, startxref + 9);
    const TToken offset = lexer.Next();
    std::size_t after = lexer.Position();
    // '%%EOF' is looked for in the raw bytes because a percent sign begins a comment in PDF
    // syntax, so it is not asked of the lexer as a token.
    while (after < bytes_.size() && IsPdfBlank(bytes_[after]))
        ++after;
    if (offset.Kind != TTokenKind::Integer || bytes_.substr(after, 5) != "%%EOF") {
        Problem("startxref is not followed by an offset and %%EOF");
        return false;
    }
    after += 5;
    while (after < bytes_.size() && (bytes_[after] == '\n' || bytes_[after] == '\r'))
        ++after;
    // Line ends after the marker are allowed. Anything else is noted, but the file is still read.
    if (after != bytes_.size()) Problem("bytes after %%EOF");
    table_ = static_cast<std::size_t>(offset.Integer);
    // The order of these tests is needed. A negative offset turns into a huge table_, and substr
    // throws when its start lies past the end, so the sign and the upper bound are tested before
    // the four letters are compared.
    if (offset.Integer <= 0 || table_ >= startxref || bytes_.substr(table_, 4) != "xref") {
        Problem("startxref does not give the offset of the cross-reference table");
        return false;
    }
    const auto trailer = ReadSubsections(table_ + 4);
    if (!trailer) return false;
    lexer.Seek(*trailer);
    std::string error;
    auto dictionary = ParseValue(lexer, lexer.Next(), error);
    if (!dictionary || !dictionary->Is(TKind::Dictionary)) {
        Problem("the trailer is no dictionary: " + error);
        return false;
    }
    trailer_ = std::move(*dictionary);
    const TToken next = lexer.Next();
    // Comparing the start as well as the word makes sure that this is the 'startxref' found from
    // the end and not an earlier one.
    if (next.Kind != TTokenKind::Keyword || next.Text != "startxref" || next.Start != startxref)
        Problem("the trailer is not followed by startxref");
    const TValue* size = trailer_.Find("Size");
    // The table read by ReadSubsections counts entry 0 too: nine objects in a table without gaps
    // need a /Size of 10.
    if (!size || !size->Is(TKind::Integer) ||
        size->Integer != static_cast<long long>(entries_.size()))
        Problem("the trailer's /Size is not the number of entries of the table");
    const TValue* root = trailer_.Find("Root");
    if (!root || !root->Is(TKind::Reference)) Problem("the trailer names no /Root");
    return true;
}

// Reads subsections, each a line 'first count' followed by that many entries of exactly 20 bytes,
// until the word 'trailer'. Entries are appended in the order they come, so an entry's index is
// its object number only as long as the subsections carry on from one another.
std::optional<std::size_t> TReader::ReadSubsections(std::size_t at) {
    // Steps over one line end, whether CR LF, LF or CR, and says whether there was one. CR LF is
    // tried first, or its LF would be left standing at the start of the next line.
    const auto lineEnd = [&](std::size_t& i) {
        if (bytes_.substr(i, 2) == "\r\n")
            i += 2;
        else if (i < bytes_.size() && (bytes_[i] == '\n' || bytes_[i] == '\r'))
            ++i;
        else
            return false;
        return true;
    };
    if (!lineEnd(at)) {
        Problem("'xref' is not on a line of its own");
        return std::nullopt;
    }
    for (;;) {
        if (bytes_.substr(at, 7) == "trailer") return at + 7;
        TLexer lexer(bytes_, at);
        const TToken first = lexer.Next();
        const TToken count = lexer.Next();
        std::size_t i = lexer.Position();
        // The upper bound on the count and the demand for a line end directly after it keep a
        // damaged line from being taken for a subsection. lineEnd comes last, as it moves i to the
        // first entry.
        if (first.Kind != TTokenKind::Integer || count.Kind != TTokenKind::Integer ||
            first.Integer < 0 || count.Integer < 0 || count.Integer > 10000000 || !lineEnd(i)) {
            Problem("a cross-reference subsection without its first number and count");
            return std::nullopt;
        }
        // With '0 3' read, entries_ holds three entries and the next subsection has to start at 3.
        // Both a gap and a repeat show as a different number.
        if (first.Integer != static_cast<long long>(entries_.size()))
            Problem("cross-reference subsections that leave numbers out or repeat them");
        // Each entry is known to be 20 bytes long before i moves on, so i never passes the end of
        // the bytes and the next substr cannot throw.
        for (long long k = 0; k < count.Integer; ++k, i += 20) {
            const std::string_view line = bytes_.substr(i, 20);
            // The fixed columns are ten digits of offset, a blank, five digits of generation, a
            // blank, the letter n or f, and two bytes of line end. A line cut short by the end of
            // the file fails on its size before any column is looked at.
            const bool digits =
                line.size() == 20 &&
                std::all_of(line.begin(), line.begin() + 10,
                            [](char c) { return c >= '0' && c <= '9'; }) &&
                line[10] == ' ' &&
                std::all_of(line.begin() + 11, line.begin() + 16,
                            [](char c) { return c >= '0' && c <= '9'; }) &&
                line[16] == ' ' && (line[17] == 'n' || line[17] == 'f') &&
                (line.substr(18) == " \n" || line.substr(18) == " \r" || line.substr(18) == "\r\n");
            if (!digits) {
                Problem("cross-reference entry " + std::to_string(first.Integer + k) +
                        " is not 20 bytes of the form 'oooooooooo ggggg n'");
                return std::nullopt;
            }
            TEntry entry;
            // The digits were checked above, so the conversions cannot throw: ten digits fit 64
            // bits and five fit an int.
            entry.Offset = std::stoull(std::string(line.substr(0, 10)));
            entry.InUse = line[17] == 'n';
            const int generation = std::stoi(std::string(line.substr(11, 5)));
            // An empty entries_ means that this is object 0, which must be free and of generation
            // 65535.
            if (entries_.empty() && (entry.InUse || generation != 65535))
                Problem("entry 0 of the table is not the free head with generation 65535");
            if (!entries_.empty() && entry.InUse && generation != 0)
                Problem("an object of a generation other than 0");
            entries_.push_back(entry);
        }
        at = i;
    }
}

// Reads the object at the offset the table gives and stores it once its whole frame has proved
// right. On a failure the place in objects_ stays empty, so Object returns null for that number
// and checks that need the object report it in their own terms.
void TReader::ReadObject(int number) {
    const TEntry& entry = entries_[static_cast<std::size_t>(number)];
    const std::string where = Name(number);
    // Tested before the lexer is placed, so an offset past the end of the bytes never reaches it.
    if (entry.Offset < bodyStart_ || entry.Offset >= table_) {
        Problem(where + ": its offset lies outside the body");
        return;
    }
    TLexer lexer(bytes_, static_cast<std::size_t>(entry.Offset));
    const TToken n = lexer.Next();
    const TToken g = lexer.Next();
    const TToken obj = lexer.Next();
    // The first token must start exactly at the offset. An offset that points at a blank before
    // the number would still give the right tokens, but it is refused.
    if (n.Start != entry.Offset || n.Kind != TTokenKind::Integer || n.Integer != number ||
        g.Kind != TTokenKind::Integer || g.Integer != 0 || obj.Kind != TTokenKind::Keyword ||
        obj.Text != "obj") {
        Problem(where + ": the table's offset does not lead to '" + std::to_string(number) +
                " 0 obj'");
        return;
    }
    std::string error;
    auto value = ParseValue(lexer, lexer.Next(), error);
    if (!value) {
        Problem(where + ": " + error);
        return;
    }
    TObject object;
    object.Offset = static_cast<std::size_t>(entry.Offset);
    object.Value = std::move(*value);
    const TToken next = lexer.Next();
    if (next.Kind == TTokenKind::Keyword && next.Text == "stream") {
        if (!object.Value.Is(TKind::Dictionary)) {
            Problem(where + ": a stream without a dictionary");
            return;
        }
        // The position is just behind the word 'stream'. Data begins after one CR LF or LF; a CR
        // alone is refused, since it could not be told from a first byte of the data.
        std::size_t start = lexer.Position();
        if (bytes_.substr(start, 2) == "\r\n") {
            start += 2;
        } else if (start < bytes_.size() && bytes_[start] == '\n') {
            start += 1;
        } else {
            Problem(where + ": 'stream' is not followed by CR LF or LF");
            return;
        }
        const TValue* length = object.Value.Find("Length");
        // A /Length given by a reference is refused here, so the end of the data is known without
        // any other object having been read.
        if (!length || !length->Is(TKind::Integer) || length->Integer < 0) {
            Problem(where + ": a stream without a direct, whole /Length");
            return;
        }
        const auto size = static_cast<std::size_t>(length->Integer);
        // Written as a subtraction because start + size could overflow with a huge /Length, while
        // start is at most the number of bytes.
        if (size > bytes_.size() - start) {
            Problem(where + ": the stream's /Length runs past the end of the file");
            return;
        }
        // One line end is allowed between the data and 'endstream' and is not part of the data.
        // With the data at 100 and a /Length of 5, the data ends at 105; a line feed there puts
        // 'endstream' at 106, and the lexer goes on at 115.
        std::size_t end = start + size;
        if (bytes_.substr(end, 2) == "\r\n")
            end += 2;
        else if (end < bytes_.size() && (bytes_[end] == '\n' || bytes_[end] == '\r'))
            ++end;
        if (bytes_.substr(end, 9) != "endstream") {
            Problem(where + ": 'endstream' does not follow the stream's /Length bytes");
            return;
        }
        object.Stream = true;
        object.DataStart = start;
        object.DataLength = size;
        lexer.Seek(end + 9);
        const TToken endobj = lexer.Next();
        if (endobj.Kind != TTokenKind::Keyword || endobj.Text != "endobj") {
            Problem(where + ": 'endstream' is not followed by 'endobj'");
            return;
        }
        ++out_.Streams;
    } else if (next.Kind != TTokenKind::Keyword || next.Text != "endobj") {
        Problem(where + ": its object is not followed by 'endobj'");
        return;
    }
    // Both branches have just read 'endobj', so the position is the end of the object.
    object.End = lexer.Position();
    ++out_.Objects;
    objects_[static_cast<std::size_t>(number)] = std::move(object);
}

// Makes sure that the objects read cover the body with nothing but blanks between them. Bytes left
// over point to an object that is missing from the table, marked free in it or not readable.
void TReader::CheckTiling() {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const auto& object : objects_)
        if (object) spans.emplace_back(object->Offset, object->End);
    // Sorted by offset because object numbers need not follow the order in the file.
    std::sort(spans.begin(), spans.end());
    // The end of what is covered so far. If it is 60 and the next object starts at 62, the bytes
    // 60 and 61 must be blank; a start of 58 means that two objects overlap.
    std::size_t at = bodyStart_;
    for (const auto& [start, end] : spans) {
        if (start < at) {
            Problem("objects overlapping at offset " + std::to_string(start));
        } else if (!std::all_of(bytes_.begin() + static_cast<std::ptrdiff_t>(at),
                                bytes_.begin() + static_cast<std::ptrdiff_t>(start), IsPdfBlank)) {
            Problem("bytes that belong to no object before offset " + std::to_string(start));
        }
        // The larger of the two, because an object lying inside another ends before the outer one
        // does.
        at = std::max(at, end);
    }
    // The first test keeps the range from running backwards when the last object ends beyond the
    // start of the table.
    if (at <= table_ &&
        !std::all_of(bytes_.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(table_), IsPdfBlank))
        Problem("bytes that belong to no object before the cross-reference table");
}

// Goes through arrays and dictionaries but does not follow the references in them, so objects that
// refer to each other cannot make it loop. A reference to a free or absent entry is taken as a
// problem.
void TReader::CheckReferences(const TValue& value, int from) {
    if (value.Is(TKind::Reference)) {
        const auto n = static_cast<std::size_t>(value.Integer);
        if (n >= entries_.size() || !entries_[n].InUse)
            Problem((from ? Name(from) : std::string("the trailer")) + ": a reference to object " +
                    std::to_string(value.Integer) + ", which the table does not hold");
        return;
    }
    for (const TValue& item : value.Items)
        CheckReferences(item, from);
    for (const auto& entry : value.Entries)
        CheckReferences(entry.Value, from);
}

// Null for a number out of range as well as for an object that is free or was not read, so callers
// may pass any number taken from the file.
const TObject* TReader::Object(int number) const {
    if (number <= 0 || static_cast<std::size_t>(number) >= objects_.size()) return nullptr;
    const auto& object = objects_[static_cast<std::size_t>(number)];
    return object ? &*object : nullptr;
}

// Follows a single step: an object whose own value is again a reference comes back as that
// reference. A null value goes in and out as null, which lets callers hand over the result of
// Find.
const TValue* TReader::Resolve(const TValue* value) const {
    if (!value || !value->Is(TKind::Reference)) return value;
    const TObject* object = Object(static_cast<int>(value->Integer));
    return object ? &object->Value : nullptr;
}

// A stream also passes as a dictionary here, as its TObject holds the stream's dictionary as
// Value. Where the data is needed, StreamNumber is the test to use.
const TValue* TReader::Dictionary(const TValue* value) const {
    const TValue* resolved = Resolve(value);
    return resolved && resolved->Is(TKind::Dictionary) ? resolved : nullptr;
}

// The number of the stream a reference leads to, or 0 when it is missing, direct or leads to
// something else.
int TReader::StreamNumber(const TValue* value) const {
    if (!value || !value->Is(TKind::Reference)) return 0;
    const TObject* object = Object(static_cast<int>(value->Integer));
    return object && object->Stream ? static_cast<int>(value->Integer) : 0;
}

// The first call does the work and later calls return the remembered result. The pointer stays
// good while the reader lives, since entries of a std::map do not move when others are added and
// the text is not changed afterwards.
const std::string* TReader::Data(int number) {
    const auto known = data_.find(number);
    if (known != data_.end()) return known->second ? &*known->second : nullptr;
    // Entered before anything can fail, so that each return of null below leaves the mark of a
    // stream that was tried.
    auto& slot = data_[number];
    const TObject* object = Object(number);
    if (!object || !object->Stream) return nullptr;
    const std::string_view raw = bytes_.substr(object->DataStart, object->DataLength);
    const TValue* filter = object->Value.Find("Filter");
    if (!filter) {
        slot = std::string(raw);
        return &*slot;
    }
    // Parameters could ask for a predictor, which is not undone here, so a stream that has any is
    // refused rather than read wrongly.
    if (!filter->IsName("FlateDecode") || object->Value.Find("DecodeParms")) {
        Problem(Name(number) + ": a filter other than a plain /FlateDecode");
        return nullptr;
    }
    std::string out;
    // The inflated size is not known beforehand, so the first try has room for four times the
    // compressed size and at least 4096 bytes.
    std::size_t room = std::max<std::size_t>(raw.size() * 4, 4096);
    for (;;) {
        out.resize(room);
        std::size_t used = 0;
        std::size_t made = 0;
        const libdeflate_result result = libdeflate_zlib_decompress_ex(
            inflater_.get(), raw.data(), raw.size(), out.data(), out.size(), &used, &made);
        // The extended call reports how many bytes it used and made. The first shows data left
        // behind the compressed part, and the second cuts the buffer down from the room given to
        // the true length.
        if (result == LIBDEFLATE_SUCCESS) {
            if (used != raw.size())
                Problem(Name(number) + ": bytes after the end of its compressed data");
            out.resize(made);
            slot = std::move(out);
            return &*slot;
        }
        // Each try starts again from the beginning with four times the room. From 4096 bytes the
        // tries go 16384, 65536 and so on up to 2 to the power 30, where the limit ends them.
        // Other results, such as damaged data, are not tried again.
        if (result == LIBDEFLATE_INSUFFICIENT_SPACE && room < kMaxInflated) {
            room *= 4;
            continue;
        }
        Problem(Name(number) + ": its data does not inflate");
        return nullptr;
    }
}

// Starts at the /Root and checks what hangs on it. A missing catalog or page tree ends the walk,
// as everything below is found through them.
void TReader::CheckCatalog() {
    const TValue* root = trailer_.Find("Root");
    const TValue* catalog = Dictionary(root);
    if (!catalog || !catalog->Find("Type") || !catalog->Find("Type")->IsName("Catalog")) {
        Problem("the /Root is no /Catalog");
        return;
    }
    const TValue* pages = catalog->Find("Pages");
    if (!pages || !pages->Is(TKind::Reference)) {
        Problem("the catalog names no page tree");
        return;
    }
    // The whole tree must be walked before the first page is checked, since a link on page 1 may
    // lead to the last page and CheckDestination looks it up in pages_. The page count set next is
    // in turn what CheckLabels measures its ranges by.
    CheckPageTree(static_cast<int>(pages->Integer), 0, 0);
    out_.Pages = static_cast<int>(pageOrder_.size());
    for (std::size_t i = 0; i < pageOrder_.size(); ++i)
        CheckPage(pageOrder_[i], static_cast<int>(i + 1));
    if (const TValue* outline = catalog->Find("Outlines")) CheckOutline(outline);
    if (const TValue* mode = catalog->Find("PageMode");
        mode && !mode->IsName("UseOutlines") && !mode->IsName("UseNone"))
        Problem("the catalog's /PageMode is none a reader knows");
    if (const TValue* labels = catalog->Find("PageLabels")) CheckLabels(labels);
}

// Walks the tree depth first, which gives the pages in reading order. The limit on depth ends the
// walk when a node is reached again from below itself.
void TReader::CheckPageTree(int node, int parent, int depth) {
    const std::string where = Name(node);
    const TObject* object = Object(node);
    if (!object || !object->Value.Is(TKind::Dictionary) || depth > 32) {
        Problem(where + ": a node of the page tree that is no dictionary");
        return;
    }
    const TValue& dict = object->Value;
    const TValue* type = dict.Find("Type");
    const TValue* up = dict.Find("Parent");
    // Parent is 0 for the root alone, which must have no /Parent; any other node must name the
    // node whose /Kids led here.
    if (parent != 0 && (!up || !up->Is(TKind::Reference) || up->Integer != parent))
        Problem(where + ": its /Parent is not the node that holds it");
    if (parent == 0 && up) Problem(where + ": the root of the page tree has a /Parent");
    // A page standing as the root of the tree does not pass here and is reported below as no
    // /Pages node.
    if (type && type->IsName("Page") && parent != 0) {
        if (!pages_.insert(node).second) Problem(where + ": a page in the tree twice");
        // A page met twice is still added, so that the /Count of the nodes above is compared with
        // what their /Kids really give.
        pageOrder_.push_back(node);
        return;
    }
    if (!type || !type->IsName("Pages")) {
        Problem(where + ": a node of the page tree that is neither /Pages nor /Page");
        return;
    }
    const TValue* kids = dict.Find("Kids");
    const TValue* count = dict.Find("Count");
    if (!kids || !kids->Is(TKind::Array) || !count || !count->Is(TKind::Integer)) {
        Problem(where + ": a /Pages node without /Kids and /Count");
        return;
    }
    // /Count means the pages in the whole subtree, not the direct kids. If 3 pages were known
    // before and 8 are known after the kids, this node must say 5.
    const std::size_t before = pageOrder_.size();
    for (const TValue& kid : kids->Items) {
        if (!kid.Is(TKind::Reference)) {
            Problem(where + ": a kid that is no reference");
            continue;
        }
        CheckPageTree(static_cast<int>(kid.Integer), node, depth + 1);
    }
    if (count->Integer != static_cast<long long>(pageOrder_.size() - before))
        Problem(where + ": its /Count is not the number of pages under it");
}

// Checks one page: its box, its resources, its content and its links. The resources come first
// because the content may name only what they hold.
void TReader::CheckPage(int number, int index) {
    const std::string where = Name(number) + " (page " + std::to_string(index) + ")";
    // Object cannot return null here, as CheckPageTree puts a number into pageOrder_ only after
    // finding its dictionary.
    const TValue& page = Object(number)->Value;
    const TValue* box = page.Find("MediaBox");
    // AllNumbers comes first, as it also proves that the box exists and has the four items read
    // after it.
    if (!AllNumbers(box, 4) || box->Items[2].Number() <= box->Items[0].Number() ||
        box->Items[3].Number() <= box->Items[1].Number())
        Problem(where + ": no /MediaBox of four numbers enclosing an area");
    const TContentNames names = Resources(page.Find("Resources"), where);
    const TValue* contents = page.Find("Contents");
    std::vector<const TValue*> streams;
    if (contents && contents->Is(TKind::Array)) {
        for (const TValue& item : contents->Items)
            streams.push_back(&item);
    } else {
        // A page without /Contents puts a null here, which StreamNumber turns into 0, so it is
        // reported in the loop below.
        streams.push_back(contents);
    }
    std::string content;
    for (const TValue* stream : streams) {
        const int n = StreamNumber(stream);
        if (n == 0) {
            Problem(where + ": its /Contents is no stream");
            return;
        }
        const std::string* data = Data(n);
        // Data has reported the failure already, and a content with a part missing would only
        // raise false problems.
        if (!data) return;
        content += *data;
        // The line feed keeps the last word of one stream from joining the first of the next: 'Q'
        // and 'q' in two streams must not become 'Qq'.
        content += '\n';
    }
    // Pages that replay the same recording with the same resources have the same content,
    // checked once (a long listing has thousands of such pages).
    const TValue* resources = page.Find("Resources");
    // Resources shared by reference are known by their object number. Resources written into the
    // page itself get the page's number made negative, which cannot equal an object number, so
    // such a page shares its result with no other.
    const std::pair<long long, std::size_t> key{
        resources && resources->Is(TKind::Reference) ? resources->Integer : -number,
        std::hash<std::string>{}(content)};
    const auto [known, first] = checkedContents_.try_emplace(key, 0);
    if (first)
        known->second =
            CheckContent(content, names, TContentKind::Page, where, out_.Problems).TextShows;
    // Added for each page even when its content was checked earlier: 1000 pages sharing a content
    // with 3 text shows count 3000.
    out_.TextShows += known->second;
    if (const TValue* annotations = page.Find("Annots")) CheckAnnotations(annotations, where);
}

// Checks what the dictionary holds and returns the names for CheckContent. A name is kept even
// when its resource is broken, because the fault is reported here and the content is right to use
// the name.
TContentNames TReader::Resources(const TValue* resources, const std::string& where) {
    TContentNames names;
    const TValue* dict = Dictionary(resources);
    if (!dict) {
        Problem(where + ": no /Resources dictionary");
        return names;
    }
    if (const TValue* fonts = dict->Find("Font")) {
        const TValue* fontDict = Dictionary(fonts);
        if (!fontDict) Problem(where + ": its /Font resources are no dictionary");
        // The conditional yields a temporary copy of the entries, or an empty list when there is
        // no dictionary. The loop keeps that copy alive until it ends.
        for (const auto& [name, ref] : fontDict ? fontDict->Entries : decltype(TValue::Entries){}) {
            const int bytes =
                ref.Is(TKind::Reference) ? CheckFont(static_cast<int>(ref.Integer)) : 0;
            if (!ref.Is(TKind::Reference))
                Problem(where + ": the font /" + name + " is no reference");
            names.Fonts[name] = bytes;
        }
    }
    if (const TValue* pictures = Dictionary(dict->Find("XObject"))) {
        for (const auto& [name, ref] : pictures->Entries) {
            if (!ref.Is(TKind::Reference) || !CheckImage(static_cast<int>(ref.Integer), false))
                Problem(where + ": the picture /" + name + " is no sound image");
            names.XObjects.insert(name);
        }
    }
    if (const TValue* patterns = Dictionary(dict->Find("Pattern"))) {
        for (const auto& [name, ref] : patterns->Entries) {
            if (!ref.Is(TKind::Reference) || !CheckPattern(static_cast<int>(ref.Integer)))
                Problem(where + ": the pattern /" + name + " is no sound tiling pattern");
            names.Patterns.insert(name);
        }
    }
    if (const TValue* spaces = Dictionary(dict->Find("ColorSpace"))) {
        for (const auto& [name, space] : spaces->Entries) {
            const TValue* resolved = Resolve(&space);
            // A pattern space is an array that begins with /Pattern, as used to give a colour to a
            // cell that sets none itself. The other form accepted is a plain name.
            const bool pattern = resolved && resolved->Is(TKind::Array) &&
                                 !resolved->Items.empty() && resolved->Items[0].IsName("Pattern");
            if (!pattern && !(resolved && resolved->Is(TKind::Name)))
                Problem(where + ": the colour space /" + name +
                        " is neither a device space nor a pattern space");
            names.ColorSpaces.insert(name);
        }
    }
    return names;
}

// Returns the bytes of one character code: 2 for a Type0 font, 1 for a Type3 font, 0 when the
// object is neither. The result is remembered, so a font used by many pages is checked and counted
// once.
int TReader::CheckFont(int number) {
    if (const auto known = fonts_.find(number); known != fonts_.end()) return known->second;
    fonts_[number] = 0;
    const TObject* object = Object(number);
    int bytes = 0;
    if (!object || !object->Value.Is(TKind::Dictionary) || !object->Value.Find("Type") ||
        !object->Value.Find("Type")->IsName("Font")) {
        Problem(Name(number) + ": a font resource that is no /Font");
    } else if (const TValue* subtype = object->Value.Find("Subtype");
               subtype && subtype->IsName("Type0")) {
        bytes = CheckType0(number, object->Value);
    } else if (subtype && subtype->IsName("Type3")) {
        bytes = CheckType3(number, object->Value);
    } else {
        Problem(Name(number) + ": a font of a kind our writer does not make");
    }
    ++out_.Fonts;
    fonts_[number] = bytes;
    return bytes;
}

// Returns 2 even after a problem, because two bytes a code is what Identity-H means and the
// strings shown with the font can still be checked by it.
int TReader::CheckType0(int number, const TValue& font) {
    const std::string where = Name(number) + " (a Type0 font)";
    const TValue* base = font.Find("BaseFont");
    const TValue* encoding = font.Find("Encoding");
    const TValue* descendants = font.Find("DescendantFonts");
    if (!base || !base->Is(TKind::Name) || !encoding || !encoding->IsName("Identity-H"))
        Problem(where + ": without a /BaseFont name and the /Identity-H encoding");
    if (!descendants || !descendants->Is(TKind::Array) || descendants->Items.size() != 1) {
        Problem(where + ": without one descendant font");
        return 2;
    }
    const TValue* cid = Dictionary(&descendants->Items[0]);
    const std::string cidWhere = where + "'s descendant";
    if (!cid || !cid->Find("Subtype") || !cid->Find("Subtype")->IsName("CIDFontType2")) {
        Problem(cidWhere + ": not a CIDFontType2 font");
        return 2;
    }
    const TValue* info = cid->Find("CIDSystemInfo");
    if (!info || !info->Is(TKind::Dictionary) || !info->Find("Registry") ||
        !info->Find("Registry")->Is(TKind::String) || !info->Find("Ordering") ||
        !info->Find("Ordering")->Is(TKind::String) || !info->Find("Supplement") ||
        !info->Find("Supplement")->Is(TKind::Integer))
        Problem(cidWhere + ": no /CIDSystemInfo of registry, ordering and supplement");
    const TValue* map = cid->Find("CIDToGIDMap");
    // Either the name /Identity or a stream is accepted. StreamNumber gives 0 for whatever else
    // stands here.
    if (!map || (!map->IsName("Identity") && !StreamNumber(map)))
        Problem(cidWhere + ": no /CIDToGIDMap");
    if (const TValue* dw = cid->Find("DW"); dw && !dw->IsNumber())
        Problem(cidWhere + ": a /DW that is no number");
    CheckWidths(cid->Find("W"), cidWhere);
    const TValue* descriptor = cid->Find("FontDescriptor");
    if (!descriptor || !descriptor->Is(TKind::Reference))
        Problem(cidWhere + ": no /FontDescriptor");
    else
        CheckDescriptor(static_cast<int>(descriptor->Integer), cidWhere);
    CheckUnicode(font.Find("ToUnicode"), 2, where);
    return 2;
}

// Reads /W in its two forms, 'c [w ...]' for a run of widths and 'c1 c2 w' for one width over a
// range. It may be absent, which leaves the glyphs to the default width.
void TReader::CheckWidths(const TValue* widths, const std::string& where) {
    if (!widths) return;
    if (!widths->Is(TKind::Array)) {
        Problem(where + ": a /W that is no array");
        return;
    }
    const std::vector<TValue>& items = widths->Items;
    // The lowest glyph number the next entry may begin with. In [0 [500 600] 5 9 250] the run
    // covers 0 and 1 and sets it to 2; the range from 5 to 9 then sets it to 10. Starting at 0
    // also refuses negative numbers.
    long long next = 0;
    for (std::size_t i = 0; i < items.size();) {
        if (!items[i].Is(TKind::Integer) || items[i].Integer < next) {
            Problem(where + ": a /W whose glyph numbers do not rise");
            return;
        }
        if (i + 1 < items.size() && items[i + 1].Is(TKind::Array)) {
            for (const TValue& width : items[i + 1].Items)
                if (!width.IsNumber()) Problem(where + ": a /W run holding other than numbers");
            next = items[i].Integer + static_cast<long long>(items[i + 1].Items.size());
            // Two items were used for the run; a range uses three. The loop head has no step of
            // its own because the two differ.
            i += 2;
        } else if (i + 2 < items.size() && items[i + 1].Is(TKind::Integer) &&
                   items[i + 2].IsNumber() && items[i + 1].Integer >= items[i].Integer) {
            next = items[i + 1].Integer + 1;
            i += 3;
        } else {
            Problem(where + ": a /W entry that is neither 'c [w ...]' nor 'c1 c2 w'");
            return;
        }
    }
}

// Takes the owner's description into its messages, so a fault names the page of objects that led
// to it. The font program is checked only if there is one: a descriptor without /FontFile2 passes.
void TReader::CheckDescriptor(int number, const std::string& owner) {
    const std::string where = owner + "'s descriptor, " + Name(number);
    const TObject* object = Object(number);
    const TValue* d = object && object->Value.Is(TKind::Dictionary) ? &object->Value : nullptr;
    if (!d || !d->Find("Type") || !d->Find("Type")->IsName("FontDescriptor")) {
        Problem(where + ": no /FontDescriptor");
        return;
    }
    if (!d->Find("FontName") || !d->Find("FontName")->Is(TKind::Name))
        Problem(where + ": no /FontName");
    if (!d->Find("Flags") || !d->Find("Flags")->Is(TKind::Integer)) Problem(where + ": no /Flags");
    if (!AllNumbers(d->Find("FontBBox"), 4)) Problem(where + ": no /FontBBox of four numbers");
    for (const char* key : {"ItalicAngle", "Ascent", "Descent", "CapHeight", "StemV"})
        if (!d->Find(key) || !d->Find(key)->IsNumber()) Problem(where + ": no number for /" + key);
    if (const TValue* program = d->Find("FontFile2")) {
        const int stream = StreamNumber(program);
        if (stream == 0)
            Problem(where + ": a /FontFile2 that is no stream");
        else
            CheckFontProgram(stream, where);
    }
}

// Checks the frame of a TrueType program: its table directory, the tables it must have, and the
// glyph places in 'loca'. Each length is tested before BigEndian reads behind it, as that function
// does no testing itself.
void TReader::CheckFontProgram(int number, const std::string& owner) {
    const std::string where = owner + "'s program, " + Name(number);
    const std::string* data = Data(number);
    if (!data) return;
    const std::string_view font(*data);
    const TValue* length1 = Object(number)->Value.Find("Length1");
    // Compared with the inflated size, not with the stream's /Length, which counts the compressed
    // bytes.
    if (!length1 || !length1->Is(TKind::Integer) ||
        length1->Integer != static_cast<long long>(font.size()))
        Problem(where + ": its /Length1 is not the length of the program");
    if (font.size() < 12 || (BigEndian(font, 0, 4) != 0x00010000 && font.substr(0, 4) != "true")) {
        Problem(where + ": no TrueType program");
        return;
    }
    const std::uint32_t tables = BigEndian(font, 4, 2);
    // The directory is 12 bytes and 16 more for each table, so ten tables need 172 bytes. This
    // must hold before the loop below reads the entries.
    if (12 + 16 * std::size_t{tables} > font.size()) {
        Problem(where + ": a table directory longer than the program");
        return;
    }
    std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> found;
    for (std::uint32_t t = 0; t < tables; ++t) {
        const std::size_t at = 12 + 16 * std::size_t{t};
        const std::string tag(font.substr(at, 4));
        const std::uint32_t offset = BigEndian(font, at + 8, 4);
        const std::uint32_t length = BigEndian(font, at + 12, 4);
        // Added in 64 bits because the sum can wrap in 32: an offset of 0xFFFFFFF0 and a length of
        // 0x20 would come to 0x10 and seem to fit. A table that fails is left out of found, so a
        // needed one is reported as absent too.
        if (std::uint64_t{offset} + length > font.size())
            Problem(where + ": the table '" + tag + "' runs past the end of the program");
        else
            found[tag] = {offset, length};
    }
    for (const char* tag : {"head", "hhea", "hmtx", "maxp", "loca", "glyf"}) {
        if (!found.contains(tag)) {
            Problem(where + ": no '" + std::string(tag) + "' table");
            return;
        }
    }
    // The loop above has proved that these tags are present, so the lookups do not add empty
    // entries.
    const auto [headAt, headLength] = found["head"];
    const auto [maxpAt, maxpLength] = found["maxp"];
    const auto [locaAt, locaLength] = found["loca"];
    const auto [glyfAt, glyfLength] = found["glyf"];
    // The lengths cover the fields read here and below: the two bytes at 50 in 'head' and the two
    // at 4 in 'maxp'.
    if (headLength < 54 || maxpLength < 6 || BigEndian(font, headAt + 12, 4) != 0x5F0F3CF5) {
        Problem(where + ": a 'head' or 'maxp' table too short, or the wrong magic number");
        return;
    }
    const bool longOffsets = BigEndian(font, headAt + 50, 2) != 0;
    const std::uint32_t glyphs = BigEndian(font, maxpAt + 4, 2);
    const int size = longOffsets ? 4 : 2;
    // 'loca' has one place more than there are glyphs, as a glyph ends where the next begins.
    // Three glyphs with short places need 4 times 2, so 8 bytes.
    if (std::uint64_t{glyphs + 1} * static_cast<std::uint32_t>(size) > locaLength) {
        Problem(where + ": a 'loca' table shorter than the glyphs 'maxp' counts");
        return;
    }
    std::uint64_t previous = 0;
    for (std::uint32_t g = 0; g <= glyphs; ++g) {
        std::uint64_t place = BigEndian(font, locaAt + g * static_cast<std::uint32_t>(size), size);
        // Short places are stored halved, so a stored 10 means byte 20 of 'glyf'.
        if (!longOffsets) place *= 2;
        // Equal neighbours are allowed and stand for a glyph without an outline. The last round,
        // with g equal to the number of glyphs, tests the end of the last glyph.
        if (place < previous || place > glyfLength) {
            Problem(where + ": the 'loca' place of glyph " + std::to_string(g) +
                    " lies outside 'glyf' or before the one before");
            return;
        }
        previous = place;
    }
}

// The font's kind sets codeBytes, 2 from CheckType0 and 1 from CheckType3. The count goes up for a
// map that could be read, whether or not CheckUnicodeMap found problems in it, and once for each
// font even when two share a map.
void TReader::CheckUnicode(const TValue* map, int codeBytes, const std::string& where) {
    const int stream = StreamNumber(map);
    if (stream == 0) {
        Problem(where + ": no /ToUnicode stream");
        return;
    }
    const std::string* data = Data(stream);
    if (!data) return;
    CheckUnicodeMap(*data, codeBytes, where + "'s ToUnicode map, " + Name(stream), out_.Problems);
    ++out_.UnicodeMaps;
}

// Checks a font whose glyphs are content streams of their own. It returns 1 on each path, since
// the codes of a Type 3 font are single bytes whatever else is wrong.
int TReader::CheckType3(int number, const TValue& font) {
    const std::string where = Name(number) + " (a Type3 font)";
    if (!AllNumbers(font.Find("FontBBox"), 4)) Problem(where + ": no /FontBBox of four numbers");
    const TValue* matrix = font.Find("FontMatrix");
    // The determinant of the first four numbers must not be 0, or the glyphs would collapse to a
    // line or a point. [0.001 0 0 0.001 0 0] passes, while [1 2 2 4 0 0] gives 4 - 4 and is
    // refused.
    if (!AllNumbers(matrix, 6) || matrix->Items[0].Number() * matrix->Items[3].Number() -
                                          matrix->Items[1].Number() * matrix->Items[2].Number() ==
                                      0)
        Problem(where + ": no invertible /FontMatrix");
    const TValue* procs = Dictionary(font.Find("CharProcs"));
    if (!procs) {
        Problem(where + ": no /CharProcs");
        return 1;
    }
    for (const auto& [name, proc] : procs->Entries) {
        const int stream = StreamNumber(&proc);
        if (stream == 0) {
            Problem(where + ": the glyph /" + name + " is no stream");
            continue;
        }
        // The empty list of names means that a glyph which names a font, picture, pattern or
        // colour space is a problem.
        if (const std::string* data = Data(stream))
            CheckContent(*data, {}, TContentKind::Glyph, where + "'s glyph /" + name,
                         out_.Problems);
    }
    const TValue* encoding = Dictionary(font.Find("Encoding"));
    const TValue* differences = encoding ? encoding->Find("Differences") : nullptr;
    if (!differences || !differences->Is(TKind::Array)) {
        Problem(where + ": no /Encoding with /Differences");
    } else {
        // /Differences mixes codes with the names that follow them. Each name must have its
        // procedure in /CharProcs; the codes are not compared with /FirstChar and /LastChar.
        for (const TValue& item : differences->Items) {
            if (item.Is(TKind::Name) && !procs->Find(item.Text))
                Problem(where + ": the glyph /" + item.Text + " of its encoding has no procedure");
            else if (!item.Is(TKind::Name) && !item.Is(TKind::Integer))
                Problem(where + ": its /Differences hold other than codes and names");
        }
    }
    const TValue* first = font.Find("FirstChar");
    const TValue* last = font.Find("LastChar");
    const TValue* widths = font.Find("Widths");
    if (!first || !last || !first->Is(TKind::Integer) || !last->Is(TKind::Integer) ||
        first->Integer < 0 || last->Integer > 255 || first->Integer > last->Integer) {
        Problem(where + ": no /FirstChar and /LastChar from 0 to 255");
    } else if (!AllNumbers(widths, static_cast<std::size_t>(last->Integer - first->Integer + 1))) {
        Problem(where + ": not one width for each code from /FirstChar to /LastChar");
    }
    if (!Dictionary(font.Find("Resources"))) Problem(where + ": no /Resources");
    CheckUnicode(font.Find("ToUnicode"), 1, where);
    return 1;
}

// Returns whether the object is an image in the form expected, remembered by its number. The count
// of images includes soft masks, as they pass through here as well.
bool TReader::CheckImage(int number, bool mask) {
    if (const auto known = images_.find(number); known != images_.end()) return known->second;
    // The reference stays good while the soft mask below adds its own entry, because a std::map
    // does not move the entries it holds.
    bool& sound = images_[number];
    const std::string where = Name(number) + (mask ? " (a soft mask)" : " (a picture)");
    const TObject* object = Object(number);
    if (!object || !object->Stream) return sound = false;
    const TValue& image = object->Value;
    const TValue* width = image.Find("Width");
    const TValue* height = image.Find("Height");
    const TValue* bits = image.Find("BitsPerComponent");
    const TValue* space = image.Find("ColorSpace");
    if (!image.Find("Subtype") || !image.Find("Subtype")->IsName("Image") || !width || !height ||
        !width->Is(TKind::Integer) || !height->Is(TKind::Integer) || width->Integer <= 0 ||
        height->Integer <= 0 || !bits || !bits->Is(TKind::Integer) || bits->Integer != 8 ||
        !space ||
        !(space->IsName(mask ? "DeviceGray" : "DeviceRGB") ||
          (!mask && space->IsName("DeviceGray")))) {
        Problem(where +
                ": not an image of a whole size, 8 bits a component and a device colour space");
        return sound = false;
    }
    // Settled before the pixels are looked at. A wrong length or a bad mask is reported under the
    // image's own name, and the page that uses the image does not report it again.
    sound = true;
    ++out_.Images;
    const std::string* data = Data(number);
    const std::uint64_t components = space->IsName("DeviceRGB") ? 3 : 1;
    // A colour picture of 10 by 4 pixels must inflate to 10 * 4 * 3, so 120 bytes, and a grey one
    // to 40. When data is null, Data has already reported why.
    if (data &&
        data->size() != std::uint64_t(width->Integer) * std::uint64_t(height->Integer) * components)
        Problem(where + ": pixel data of the wrong length");
    if (const TValue* soft = image.Find("SMask")) {
        const TObject* m =
            soft->Is(TKind::Reference) ? Object(static_cast<int>(soft->Integer)) : nullptr;
        // The test of mask comes first, so a soft mask with a soft mask of its own is refused
        // without going deeper.
        if (mask || !m || !CheckImage(static_cast<int>(soft->Integer), true))
            Problem(where + ": an /SMask that is no sound soft mask");
        else if (!m->Value.Find("Width") || m->Value.Find("Width")->Integer != width->Integer ||
                 !m->Value.Find("Height") || m->Value.Find("Height")->Integer != height->Integer)
            Problem(where + ": a soft mask of another size");
    }
    return sound;
}

// Returns whether the object is a tiling pattern in the form expected, remembered by its number so
// that a pattern shared by pages is counted and its cell checked once.
bool TReader::CheckPattern(int number) {
    if (const auto known = patterns_.find(number); known != patterns_.end()) return known->second;
    bool& sound = patterns_[number];
    const std::string where = Name(number) + " (a pattern)";
    const TObject* object = Object(number);
    if (!object || !object->Stream) return sound = false;
    const TValue& p = object->Value;
    const TValue* paint = p.Find("PaintType");
    const TValue* tiling = p.Find("TilingType");
    const TValue* xStep = p.Find("XStep");
    const TValue* yStep = p.Find("YStep");
    // The steps must be numbers other than 0, as cells repeated at a distance of nothing would
    // never fill an area. /Matrix may be absent, but if present it needs six numbers.
    if (!p.Find("PatternType") || !p.Find("PatternType")->Is(TKind::Integer) ||
        p.Find("PatternType")->Integer != 1 || !paint || !paint->Is(TKind::Integer) ||
        (paint->Integer != 1 && paint->Integer != 2) || !tiling || !tiling->Is(TKind::Integer) ||
        tiling->Integer < 1 || tiling->Integer > 3 || !AllNumbers(p.Find("BBox"), 4) || !xStep ||
        !xStep->IsNumber() || xStep->Number() == 0 || !yStep || !yStep->IsNumber() ||
        yStep->Number() == 0 || !Dictionary(p.Find("Resources")) ||
        (p.Find("Matrix") && !AllNumbers(p.Find("Matrix"), 6))) {
        Problem(where + ": not a tiling pattern with its type, box, steps and resources");
        return sound = false;
    }
    sound = true;
    ++out_.Patterns;
    // A /PaintType of 2 is a cell that takes its colour from where it is used, so its content is
    // checked by the stricter rule; a cell of type 1 may do what a page does. With no names given,
    // a cell that names a resource is a problem. Its text shows are not added to the count.
    if (const std::string* data = Data(number))
        CheckContent(*data, {},
                     paint->Integer == 2 ? TContentKind::UncolouredPattern : TContentKind::Page,
                     where, out_.Problems);
    return sound;
}

// Serves links and outline items alike. A destination such as [12 0 R /XYZ 72 700 null] passes if
// object 12 is a page; null leaves that value as the reader has it. A missing destination resolves
// to null and is reported.
void TReader::CheckDestination(const TValue* destination, const std::string& where) {
    const TValue* d = Resolve(destination);
    if (!d || !d->Is(TKind::Array) || d->Items.size() != 5 || !d->Items[0].Is(TKind::Reference) ||
        !d->Items[1].IsName("XYZ")) {
        Problem(where + ": a destination that is not [page /XYZ left top zoom]");
        return;
    }
    // Relies on pages_ being complete, so this may be called only after CheckPageTree has gone
    // through the whole tree.
    if (!pages_.contains(static_cast<int>(d->Items[0].Integer)))
        Problem(where + ": a destination on no page of the document");
    for (std::size_t i = 2; i < 5; ++i)
        if (!d->Items[i].IsNumber() && !d->Items[i].Is(TKind::Null))
            Problem(where + ": a destination place that is neither a number nor null");
}

void TReader::CheckAnnotations(const TValue* annotations, const std::string& where) {
    const TValue* list = Resolve(annotations);
    if (!list || !list->Is(TKind::Array)) {
        Problem(where + ": its /Annots is no array");
        return;
    }
    // An annotation must be an object of its own, not written into the array, because its number
    // is used to name it in problems. One that fails is passed over and the rest are still
    // checked.
    for (const TValue& ref : list->Items) {
        const TValue* a = Dictionary(&ref);
        if (!ref.Is(TKind::Reference) || !a || !a->Find("Subtype") ||
            !a->Find("Subtype")->IsName("Link") || !AllNumbers(a->Find("Rect"), 4)) {
            Problem(where + ": an annotation that is no link with a /Rect of four numbers");
            continue;
        }
        ++out_.Links;
        CheckDestination(a->Find("Dest"), where + "'s link " + Name(static_cast<int>(ref.Integer)));
    }
}

// Returns the items a reader shows under `parent` when it is open, each as open or closed as
// it is stored.
int TReader::CheckOutlineItems(const TValue* first, const TValue* last, int parent, int depth) {
    int shown = 0;
    int previous = 0;
    // Follows /Next from item to item and goes down through /First, with last being the parent's
    // /Last.
    const TValue* at = first;
    while (at) {
        if (!at->Is(TKind::Reference) || depth > 64) {
            Problem("an outline item that is no reference");
            return shown;
        }
        const int number = static_cast<int>(at->Integer);
        const std::string where = Name(number) + " (an outline item)";
        const TValue* item = Dictionary(at);
        // The insertion ends a chain that leads back to an item already seen, which would
        // otherwise go on for ever.
        if (!item || !outlineSeen_.insert(number).second) {
            Problem(where + ": no dictionary, or reached twice");
            return shown;
        }
        ++out_.OutlineItems;
        ++shown;
        const TValue* title = item->Find("Title");
        if (!title || !title->Is(TKind::String) || !IsValidTextString(title->Text))
            Problem(where + ": no /Title that is a valid text string");
        const TValue* up = item->Find("Parent");
        if (!up || !up->Is(TKind::Reference) || up->Integer != parent)
            Problem(where + ": its /Parent is not the item above it");
        const TValue* prev = item->Find("Prev");
        // Previous is 0 for the first item of a level, which must have no /Prev; each later item
        // must have one that names the item just left.
        if ((previous == 0) != (prev == nullptr) ||
            (prev && (!prev->Is(TKind::Reference) || prev->Integer != previous)))
            Problem(where + ": its /Prev is not the item before it");
        if (const TValue* dest = item->Find("Dest")) CheckDestination(dest, where);
        const TValue* kidsFirst = item->Find("First");
        const TValue* kidsLast = item->Find("Last");
        const TValue* count = item->Find("Count");
        if ((kidsFirst == nullptr) != (kidsLast == nullptr))
            Problem(where + ": /First without /Last or the other way");
        if (kidsFirst) {
            // An open item has a positive /Count and a closed one a negative, both of the size of
            // what shows inside when it is open. With A open over 2 plain items and B closed over
            // 3, A says 2, B says -3, and this level shows 1 + 2 + 1, so 4.
            const int inside = CheckOutlineItems(kidsFirst, kidsLast, number, depth + 1);
            if (!count || !count->Is(TKind::Integer) || count->Integer == 0 ||
                std::llabs(count->Integer) != inside)
                Problem(where + ": its /Count is not the number of items it shows when open");
            else if (count->Integer > 0)
                shown += inside;
        }
        previous = number;
        const TValue* next = item->Find("Next");
        // Tested at the item where the chain ends, so a /Last that names an earlier item, or that
        // is missing, is found here.
        if (!next && (!last || !last->Is(TKind::Reference) || last->Integer != number))
            Problem(where + ": the last item of its level is not its parent's /Last");
        at = next;
    }
    return shown;
}

// The outline must be reached by a reference, because its object number is what the top items have
// to give as their /Parent. An outline without /First is empty and passes.
void TReader::CheckOutline(const TValue* outline) {
    const TValue* root = Dictionary(outline);
    if (!root || !outline->Is(TKind::Reference)) {
        Problem("the catalog's /Outlines is no dictionary");
        return;
    }
    const TValue* first = root->Find("First");
    const TValue* count = root->Find("Count");
    if (!first) return;
    const int shown =
        CheckOutlineItems(first, root->Find("Last"), static_cast<int>(outline->Integer), 0);
    if (!count || !count->Is(TKind::Integer) || count->Integer != shown)
        Problem("the outline's /Count is not the number of items a reader shows at first");
}

// Reads a number tree held in a single /Nums array, where a page index and the dictionary of its
// range take turns. With ten pages, [0 a 4 b] labels pages 0 to 3 by a and 4 to 9 by b.
void TReader::CheckLabels(const TValue* labels) {
    const TValue* tree = Dictionary(labels);
    const TValue* nums = tree ? tree->Find("Nums") : nullptr;
    if (!nums || !nums->Is(TKind::Array) || nums->Items.size() % 2 != 0) {
        Problem("the page labels are no number tree of pairs");
        return;
    }
    long long previous = -1;
    for (std::size_t i = 0; i < nums->Items.size(); i += 2) {
        const TValue& index = nums->Items[i];
        const TValue* range = Dictionary(&nums->Items[i + 1]);
        ++out_.Labels;
        // The first range must start at 0 so that no page goes without a label, and later ones
        // must rise and stay below the page count, which CheckCatalog has set by now. Starting
        // previous at -1 lets the 0 through.
        if (!index.Is(TKind::Integer) || index.Integer <= previous ||
            (i == 0 && index.Integer != 0) || index.Integer >= out_.Pages) {
            Problem("page label ranges that do not start at page 0 and rise within the pages");
            return;
        }
        previous = index.Integer;
        if (!range) {
            Problem("a page label range that is no dictionary");
            continue;
        }
        const TValue* style = range->Find("S");
        // The style may be absent, which gives labels made of the prefix alone.
        if (style && !(style->IsName("D") || style->IsName("R") || style->IsName("r") ||
                       style->IsName("A") || style->IsName("a")))
            Problem("a page label style that is none a reader knows");
        const TValue* prefix = range->Find("P");
        if (prefix && (!prefix->Is(TKind::String) || !IsValidTextString(prefix->Text)))
            Problem("a page label prefix that is no valid text string");
        const TValue* start = range->Find("St");
        if (start && (!start->Is(TKind::Integer) || start->Integer < 1))
            Problem("a page label start below 1");
    }
}

// The information dictionary is optional. If it is there, each entry must be a text string written
// directly in it, as the values are not resolved.
void TReader::CheckInfo(const TValue* info) {
    if (!info) return;
    const TValue* dict = Dictionary(info);
    if (!dict) {
        Problem("the trailer's /Info is no dictionary");
        return;
    }
    for (const auto& [key, value] : dict->Entries)
        if (!value.Is(TKind::String) || !IsValidTextString(value.Text))
            Problem("the document information /" + key + " is no valid text string");
}

} // namespace

// One problem to a line, each ended by a line feed, so the text can be printed as it stands; it is
// empty when there are no problems.
std::string TPdfReadBack::ProblemText() const {
    std::string text;
    for (const std::string& problem : Problems)
        text += problem + '\n';
    return text;
}

TPdfReadBack ReadPdfBack(std::string_view bytes) {
    TPdfReadBack out;
    TReader(bytes, out).Run();
    // The list can be longer than the limit because CheckContent and CheckUnicodeMap are given it
    // directly. If it holds 47 entries, the first 40 stay and a last line says 'and 7 more', which
    // makes 41.
    if (out.Problems.size() > kMaxProblems) {
        const std::size_t more = out.Problems.size() - kMaxProblems;
        out.Problems.resize(kMaxProblems);
        out.Problems.push_back("and " + std::to_string(more) + " more");
    }
    return out;
}

} // namespace vellix::pdfread
