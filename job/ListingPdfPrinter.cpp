#include "job/ListingPdfPrinter.h"

#include "job/Deliver.h"
#include "layout/SourceCodePrint.h"
#include "render/PageExport.h"

namespace vellix {

TListingPdfPrinter::TListingPdfPrinter(TSourceCodePrint& engine, const QString& jobTitle,
                                       TOpen open)
    : engine_(engine), jobTitle_(jobTitle), open_(std::move(open)) {}

TListingPdfPrinter::~TListingPdfPrinter() = default;

bool TListingPdfPrinter::BeginDoc(const QString&, bool, const std::vector<int>& sheets) {
    aborted_ = false;
    error_.clear();
    QString why;
    path_ = open_ ? open_(why) : QString();
    if (path_.isEmpty()) {
        error_ = why.isEmpty() ? QStringLiteral("Printing could not begin") : why;
        return false;
    }
    writer_ = std::make_unique<TListingPdfWriter>(*engine_.PageStore, path_,
                                                  ListingPdfOptions(engine_, jobTitle_), sheets);
    if (!writer_->IsOpen()) {
        writer_.reset();
        error_ = QStringLiteral("Unable to write to ") + path_;
        return false;
    }
    return true;
}

bool TListingPdfPrinter::PrintSheet(TPageStorage&, int number, TProgressGauge* pageGauge) {
    if (!writer_) {
        error_ = QStringLiteral("Nothing is being printed");
        return false;
    }
    writer_->WriteSheet(number, pageGauge);
    return true;
}

bool TListingPdfPrinter::EndDoc() {
    if (!writer_) {
        error_ = QStringLiteral("Nothing is being printed");
        return false;
    }
    const bool finished = writer_->Finish();
    writer_.reset();
    if (!finished) error_ = QStringLiteral("Unable to write to ") + path_;
    return finished;
}

void TListingPdfPrinter::Abort() {
    aborted_ = true;
    writer_.reset();
}

} // namespace vellix
