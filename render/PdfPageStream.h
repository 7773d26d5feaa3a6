#pragma once
// A listing's PDF written while the listing is still being laid out: the sheets the engine
// calls finished are replayed and written in order, on a thread of their own when the job
// may use more than one, and their records are let go of once written, so a long listing
// is never held whole. A sheet that is laid out but may still get bracket lines is written
// in two parts, its later lines in a second content stream of its page. The file is byte
// for byte the same whatever the number of threads, and draws what WritePdf writes from the
// whole store (with the preview's replay rules): the very bytes when no sheet was split. Bookmarks, links
// and page labels are made at Finish, once the outline is complete; links are drawn only on
// report pages, which are written then.
//
// The store is borrowed; while the stream runs, a sheet handed to WriteThrough belongs to
// the stream and the caller draws on it no more (its node stays in the store, empty).

#include "render/PageExport.h"

#include <memory>
#include <QString>

namespace vellix {

class TPageStorage;

class TPdfPageStream {
public:
    // With `threads` above 1 the sheets are written on a thread of their own, and their
    // streams compressed on up to threads - 1 more (at most TPdfFile::kMaxWorkers).
    TPdfPageStream(TPageStorage& store, const QString& path, const TPdfOptions& options,
                   int threads);
    // Stops the writing thread; a stream that was not finished leaves no whole PDF.
    ~TPdfPageStream();
    TPdfPageStream(const TPdfPageStream&) = delete;
    TPdfPageStream& operator=(const TPdfPageStream&) = delete;

    // False once the file turned out not to be creatable; it is made when the first sheet
    // comes, or at Finish.
    bool IsOpen() const;
    // The sheets from the last one handed over up to `last` are written (or queued to be).
    void WriteThrough(int last);
    // The sheets after the last one handed over up to `last` are laid out but may still get
    // brackets: what they hold is written (or queued) now, as the first part of their page,
    // and their records let go of; what they get later is written by WriteThrough or Finish
    // as a second content stream of the same page. A reader draws the two as one.
    void WriteLaidOut(int last);
    // Writes the sheets not written yet and what the pages share; true when the whole file
    // was written. The store must be complete.
    bool Finish();

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

} // namespace vellix
