#include "render/PdfPageStream.h"

#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/PdfTarget.h"
#include "render/OutlinePdf.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vellix {

namespace {
// Sheets handed over and not written yet, at most, before the layout waits for the writer:
// enough to keep it busy, few enough that memory stays flat when it is the slower one.
constexpr std::size_t kQueuedSheets = 64;
// Sheets handed over before a waiting writer is woken: a wake costs about what writing a
// sheet does, so it is woken for a few at a time rather than for each.
constexpr std::size_t kSheetsPerWake = 8;

// How much of a sheet a job writes: all of it; what it holds so far, its layout being
// finished while a block may still draw brackets on it; or the bracket lines that came
// after that first part.
enum class TSheetPart { Whole, First, Rest };

// A sheet to write, or, with no page, the end: what the pages share is written then.
struct TSheetJob {
    TPageNode* Page = nullptr;
    TSheetPart Part = TSheetPart::Whole;
    // A first part's records, taken from the sheet on the caller's thread (which goes on
    // recording its brackets), and its size.
    std::unique_ptr<TVirtCanvas> Records;
    QSizeF Size;
    std::vector<TPdfLink> Links;
    std::vector<TPdfOutlineItem> Outline;
    std::vector<QString> Labels;
};

// The document and what draws into it, made, used and destroyed on one thread: the fonts
// it embeds belong to the thread that loaded them.
struct TWriter {
    TWriter(const QString& path, const TPdfOptions& options, int workers)
        : document(path, {options.Title, options.Subject, options.Author}, workers),
          target(document, options.Resolution) {}

    // Replays one sheet, or a part of one, into the document and lets go of its records;
    // or, for the end, writes what the pages share. False when the file cannot be whole.
    bool Write(TSheetJob& job) {
        if (!job.Page) {
            document.SetOutline(std::move(job.Outline));
            document.SetPageLabels(std::move(job.Labels));
            const bool done = document.Finish();
            return done && sound && rests.empty();
        }
        TPageNode& page = *job.Page;
        switch (job.Part) {
        case TSheetPart::Whole: {
            const QSizeF sheet = PdfSheetSize(page);
            target.BeginPage(sheet.width(), sheet.height());
            page.Canvas->DrawPreview(target);
            target.EndPage(std::move(job.Links));
            break;
        }
        case TSheetPart::First:
            target.BeginPage(job.Size.width(), job.Size.height());
            job.Records->DrawPreview(target);
            LetGo(std::move(job.Records));
            rests.emplace_back(target.SplitPage());
            return true;
        case TSheetPart::Rest: {
            // Sheets are split and ended in their order: the first waiting is this one.
            if (rests.empty()) return sound = false;
            TPdfTarget rest = std::move(rests.front());
            rests.pop_front();
            // Only lines can come after other sheets were written: text or a picture would
            // claim its glyphs or resources out of their order.
            // The layout promises that; should it break it, the file is refused rather
            // than written with glyphs out of order.
            if (page.Canvas->DrawsLinesOnly())
                page.Canvas->DrawPreview(rest);
            else
                sound = false;
            rest.EndPage(std::move(job.Links));
            break;
        }
        }
        LetGo(page.Canvas->TakeRecords());
        return true;
    }

    // Records replayed and done with: freed now, or kept to be freed on the layout's thread
    // (see handsBack).
    void LetGo(std::unique_ptr<TVirtCanvas> records) {
        if (handsBack) spent.push_back(std::move(records));
    }

    TPdfDocument document;
    TPdfTarget target;
    // The split sheets whose rest is still to come, in sheet order, each in the state its
    // first part left.
    std::deque<TPdfTarget> rests;
    bool sound = true;
    // On a thread of its own the writer hands the records it is done with back to the
    // layout's thread rather than free them: freeing another thread's memory takes the lock
    // of the heap that thread allocates from, for every block, while it allocates.
    bool handsBack = false;
    std::vector<std::unique_ptr<TVirtCanvas>> spent;
};
} // namespace

struct TPdfPageStream::TState {
    TState(TPageStorage& pages, const QString& file, const TPdfOptions& chosen, int threads)
        : store(pages), path(file), options(chosen), threaded(threads > 1),
          workers(std::max(threads - 1, 0)) {}

    // The writer is made when the first sheet comes: on a thread of its own when sheets
    // come while the layout goes on, on the caller's when they all come at the end (the
    // caller would only wait for that thread).
    void Start(bool duringLayout) {
        if (writer || thread.joinable()) return;
        if (!threaded || !duringLayout) {
            writer = std::make_unique<TWriter>(path, options, workers);
            open = writer->document.IsOpen();
            return;
        }
        thread = std::thread([this] { Run(); });
        std::unique_lock lock(guard);
        ready.wait(lock, [&] { return started; });
    }

    void Run() {
        TWriter own(path, options, workers);
        own.handsBack = true;
        {
            const std::lock_guard lock(guard);
            open = own.document.IsOpen();
            started = true;
        }
        ready.notify_all();
        std::deque<TSheetJob> taken;
        for (;;) {
            {
                std::unique_lock lock(guard);
                if (queue.empty() && !closing) {
                    waiting = true;
                    ready.wait(lock, [&] { return !waiting || closing; });
                    waiting = false;
                }
                if (queue.empty()) return;
                taken.swap(queue);
            }
            room.notify_all();
            for (TSheetJob& job : taken) {
                const bool end = !job.Page;
                const bool done = own.Write(job);
                if (end) {
                    const std::lock_guard lock(guard);
                    finished = done;
                }
            }
            taken.clear();
            if (!own.spent.empty()) {
                const std::lock_guard lock(guard);
                spent.insert(spent.end(), std::make_move_iterator(own.spent.begin()),
                             std::make_move_iterator(own.spent.end()));
                own.spent.clear();
            }
        }
    }

    // `bounded`: the caller goes on laying out, so it waits while the writer is far behind.
    void Hand(TSheetJob job, bool bounded) {
        if (writer) {
            const bool end = !job.Page;
            const bool done = open && writer->Write(job);
            if (end) finished = done;
            return;
        }
        std::unique_lock lock(guard);
        if (bounded) room.wait(lock, [&] { return queue.size() < kQueuedSheets; });
        queue.push_back(std::move(job));
        // The last sheets, and the end, come with Drain, which wakes the writer anyway.
        const bool wake = waiting && queue.size() >= kSheetsPerWake;
        if (wake) waiting = false;
        std::vector<std::unique_ptr<TVirtCanvas>> done;
        done.swap(spent);
        lock.unlock();
        if (wake) ready.notify_all();
        // Freed here, on the thread that made them, with the lock let go.
        done.clear();
    }

    // Waits until every sheet handed over is written; the thread ends.
    void Drain() {
        if (!thread.joinable()) return;
        {
            const std::lock_guard lock(guard);
            closing = true;
        }
        ready.notify_all();
        thread.join();
    }

    TPageStorage& store;
    QString path;
    TPdfOptions options;
    bool threaded;
    int workers;
    int handed = 0; // the last sheet handed over whole, or its rest
    int split = 0;  // the last sheet whose first part was handed over
    // What writing the sheet after `sheet` still needs: all of it, or its rest.
    TSheetPart PartAfter(int sheet) const {
        return sheet + 1 <= split ? TSheetPart::Rest : TSheetPart::Whole;
    }
    bool open = false;
    bool finished = false;
    std::unique_ptr<TWriter> writer; // when the caller's thread writes

    std::thread thread;
    std::mutex guard;
    std::condition_variable ready, room;
    std::deque<TSheetJob> queue;
    // Records the writer has replayed, to be freed on this thread.
    std::vector<std::unique_ptr<TVirtCanvas>> spent;
    bool started = false;
    bool closing = false;
    bool waiting = false; // the writer sleeps until it is woken
};

TPdfPageStream::TPdfPageStream(TPageStorage& store, const QString& path, const TPdfOptions& options,
                               int threads)
    : state_(std::make_unique<TState>(store, path, options, threads)) {}

TPdfPageStream::~TPdfPageStream() {
    state_->Drain();
}

bool TPdfPageStream::IsOpen() const {
    const TState& s = *state_;
    return (!s.writer && !s.thread.joinable()) || s.open;
}

void TPdfPageStream::WriteThrough(int last) {
    TState& s = *state_;
    last = std::min(last, s.store.PageCount());
    if (last <= s.handed) return;
    s.Start(true);
    if (!IsOpen()) return;
    // The nodes are taken here, on the caller's thread: the store's list of them grows
    // while the writer works.
    for (; s.handed < last; ++s.handed)
        s.Hand({s.store.Page(s.handed + 1), s.PartAfter(s.handed), {}, {}, {}, {}, {}}, true);
}

void TPdfPageStream::WriteLaidOut(int last) {
    TState& s = *state_;
    last = std::min(last, s.store.PageCount());
    s.split = std::max(s.split, s.handed);
    if (last <= s.split) return;
    s.Start(true);
    if (!IsOpen()) return;
    for (; s.split < last; ++s.split) {
        TPageNode* page = s.store.Page(s.split + 1);
        s.Hand({page, TSheetPart::First, page->Canvas->TakeRecords(), PdfSheetSize(*page), {}, {},
                {}},
               true);
    }
}

bool TPdfPageStream::Finish() {
    TState& s = *state_;
    s.Start(false);
    if (!IsOpen()) {
        s.Drain();
        return false;
    }
    std::vector<int> sheets(static_cast<std::size_t>(s.store.PageCount()));
    for (std::size_t i = 0; i < sheets.size(); ++i)
        sheets[i] = static_cast<int>(i) + 1;
    TListingNavigation navigation;
    if (s.options.Outline) navigation = ListingNavigation(*s.options.Outline, s.store, sheets);
    navigation.Links.resize(sheets.size());
    // A sheet written early carries no link: only the reports, drawn at the end, have any.
    // (A split sheet's page is written with its rest, which takes its links then.)
    const bool linksKept =
        std::all_of(navigation.Links.begin(), navigation.Links.begin() + s.handed,
                    [](const auto& links) { return links.empty(); });
    for (; s.handed < static_cast<int>(sheets.size()); ++s.handed)
        s.Hand({s.store.Page(s.handed + 1), s.PartAfter(s.handed), {}, {},
                std::move(navigation.Links[s.handed]), {}, {}},
               false);
    s.Hand({nullptr, TSheetPart::Whole, {}, {}, {}, std::move(navigation.Outline),
            std::move(navigation.Labels)},
           false);
    s.Drain();
    // The thread has ended: what it left is seen here.
    return s.finished && linksKept;
}

} // namespace vellix
