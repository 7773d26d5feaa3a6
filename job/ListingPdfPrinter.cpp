/*
 * Prints an engine's listing by feeding chosen sheets to a PDF writer that lives from a successful
 * BeginDoc until EndDoc or Abort. That writer pointer is the state the calls share: while it is
 * null, PrintSheet and EndDoc refuse with an error text. Each failure leaves its message in the
 * error string, which the next BeginDoc clears.
 */
#include "job/ListingPdfPrinter.h"

#include "job/Deliver.h"
#include "layout/SourceCodePrint.h"
#include "render/PageExport.h"

namespace vellix {

TListingPdfPrinter::TListingPdfPrinter(TSourceCodePrint& engine, const QString& jobTitle,
                                       TOpen open)
    : engine_(engine), jobTitle_(jobTitle), open_(std::move(open)) {}

// Defined here because the header only declares TListingPdfWriter, and the owning pointer needs
// the complete type to delete it.
TListingPdfPrinter::~TListingPdfPrinter() = default;

bool TListingPdfPrinter::BeginDoc(const QString&, bool, const std::vector<int>& sheets) {
    aborted_ = false;
    error_.clear();
    const TOutput output = open_ ? open_() : TOutput{};
    path_ = output.Path;
    // Messages fall back to the written path when the caller gives no name to show.
    shown_ = output.Shown.isEmpty() ? path_ : output.Shown;
    if (path_.isEmpty()) {
        error_ = output.Why.isEmpty() ? QStringLiteral("Printing could not begin") : output.Why;
        return false;
    }
    writer_ = std::make_unique<TListingPdfWriter>(*engine_.PageStore, path_,
                                                  ListingPdfOptions(engine_, jobTitle_), sheets);
    if (!writer_->IsOpen()) {
        writer_.reset();
        error_ = QStringLiteral("Unable to write to ") + shown_;
        return false;
    }
    return true;
}

QString TListingPdfPrinter::WriteFailure() const {
    const QString why = writer_ ? writer_->ErrorString() : QString();
    return QStringLiteral("Unable to write to ") + shown_ +
           (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
}

bool TListingPdfPrinter::PrintSheet(TPageStorage&, int number, TProgressGauge* pageGauge) {
    if (!writer_) {
        error_ = QStringLiteral("Nothing is being printed");
        return false;
    }
    // The pages after a failed write would only be more work lost.
    if (!writer_->Good()) {
        error_ = WriteFailure();
        return false;
    }
    // The outcome is not looked at here: a write that fails is told by the check before the next
    // sheet, or by EndDoc after the last one.
    writer_->WriteSheet(number, pageGauge);
    return true;
}

bool TListingPdfPrinter::EndDoc() {
    if (!writer_) {
        error_ = QStringLiteral("Nothing is being printed");
        return false;
    }
    const bool finished = writer_->Finish();
    // Must come before the reset, because the reason is asked of the writer.
    if (!finished) error_ = WriteFailure();
    writer_.reset();
    return finished;
}

void TListingPdfPrinter::Abort() {
    aborted_ = true;
    writer_.reset();
}

} // namespace vellix
