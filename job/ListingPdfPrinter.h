#pragma once
// The print routine's printer when a listing is printed: our own PDF writer, so that what a
// printer or a file receives is the listing's PDF as vellix-print writes it — the same pages
// at the listing's paper, with its bookmarks, links and page labels — whatever the route.
// The file is opened at BeginDoc, where the print dialog has said where the job goes: the
// caller's `open` gives the path to write then (empty when there is none, with the reason
// in `Why`) and the name a failure is told under (the file the user chose, not the
// temporary one beside it). A write that fails (a full disk) ends the job at that sheet,
// with the system's reason. Abort drops what was written; the caller removes the file.
//
// The engine is only read (its pages are replayed and left as they were) and must outlive
// the printer.

#include "render/PrintPages.h"

#include <functional>
#include <memory>
#include <QString>
#include <vector>

namespace vellix {

class TListingPdfWriter;
class TSourceCodePrint;

class TListingPdfPrinter final : public TSheetPrinter {
public:
    struct TOutput {
        QString Path;
        QString Shown;
        QString Why;
    };
    using TOpen = std::function<TOutput()>;
    TListingPdfPrinter(TSourceCodePrint& engine, const QString& jobTitle, TOpen open);
    ~TListingPdfPrinter() override;

    bool BeginDoc(const QString& title, bool landscape, const std::vector<int>& sheets) override;
    bool PrintSheet(TPageStorage& store, int number, TProgressGauge* pageGauge) override;
    bool EndDoc() override;
    void Abort() override;
    bool Aborted() const override { return aborted_; }
    QString ErrorString() const override { return error_; }

    // The file written, once BeginDoc has opened it.
    const QString& Path() const { return path_; }

private:
    QString WriteFailure() const;

    TSourceCodePrint& engine_;
    QString jobTitle_;
    TOpen open_;
    QString path_;
    QString shown_;
    std::unique_ptr<TListingPdfWriter> writer_;
    bool aborted_ = false;
    QString error_;
};

} // namespace vellix
