/*
 * Turns page content, links, bookmarks and labels into numbered PDF objects handed to file_. The
 * constructor reserves the numbers of the shared objects, so pages can refer to them long before
 * they are written. AddPage, or BeginSplitPage and later EndSplitPage, writes the content and the
 * page object and records the page's number in pages_, whose order is the page order. Finish takes
 * effect once: it writes the shared objects, using the completed pages_ for the page tree, links
 * and outline, then closes the file.
 */
#include "platform/pdf/PdfDocument.h"

#include "platform/pdf/PdfBytes.h"
#include "platform/pdf/PdfOutline.h"

#include <cstdlib>
#include <QDateTime>

namespace vellix {

namespace {

// "D:YYYYMMDDHHmmSS+HH'mm'", the date form of a PDF.
QByteArray PdfDate(const QDateTime& when) {
    // Whole minutes, with the sign written separately so that the divisions below work on a
    // positive number: -12600 seconds gives -210, written as -03'30'.
    const int offset = when.offsetFromUtc() / 60;
    const QString stamp = when.toString(QStringLiteral("yyyyMMddHHmmss")) +
                          (offset < 0 ? u'-' : u'+') +
                          QStringLiteral("%1'%2'")
                              .arg(std::abs(offset) / 60, 2, 10, QChar(u'0'))
                              .arg(std::abs(offset) % 60, 2, 10, QChar(u'0'));
    return "D:" + stamp.toLatin1();
}

} // namespace

TPdfDocument::TPdfDocument(const QString& path, TPdfInfo info, int workers)
    : file_(path, workers), fonts_(file_), paints_(file_), info_(std::move(info)) {
    // The four numbers stay 0 here; the methods that add pages and Finish all return early for a
    // file that is not open.
    if (!file_.IsOpen()) return;
    catalog_ = file_.Reserve();
    pageTree_ = file_.Reserve();
    resources_ = file_.Reserve();
    infoObject_ = file_.Reserve();
}

void TPdfDocument::AddPage(double width, double height, std::string_view content,
                           std::vector<TPdfLink> links) {
    if (!file_.Good() || finished_) return;
    const int contents = file_.Reserve();
    file_.Stream(contents, {}, content);
    const int page = file_.Reserve();
    TPdfBytes ref;
    ref.Ref(contents);
    WritePage(page, width, height, ref, std::move(links));
    pages_.push_back(page);
}

int TPdfDocument::BeginSplitPage(double width, double height, std::string_view content) {
    if (!file_.Good() || finished_) return -1;
    // Page and Rest get their numbers just below: if First is 5, the page is 6 and the rest 7.
    TSplitPage split{width, height, 0, file_.Reserve(), 0, true};
    file_.Stream(split.First, {}, content);
    split.Page = file_.Reserve();
    split.Rest = file_.Reserve();
    pages_.push_back(split.Page);
    splits_.push_back(split);
    ++openSplits_;
    // Entries are never removed from splits_, so this index stays valid until EndSplitPage.
    return static_cast<int>(splits_.size()) - 1;
}

void TPdfDocument::EndSplitPage(int split, std::string_view content, std::vector<TPdfLink> links) {
    // The range check also covers the -1 that BeginSplitPage returns when it refuses a page.
    if (!file_.Good() || finished_ || split < 0 || split >= static_cast<int>(splits_.size()))
        return;
    TSplitPage& page = splits_[static_cast<std::size_t>(split)];
    // A second call for the same split is ignored, so openSplits_ drops once for each page and the
    // page object is not written twice.
    if (!page.Open) return;
    page.Open = false;
    --openSplits_;
    file_.Stream(page.Rest, {}, content);
    TPdfBytes refs;
    // A split page names its two streams in an array, such as [5 0 R 7 0 R], where AddPage passes
    // a single reference.
    refs << '[';
    refs.Ref(page.First) << ' ';
    refs.Ref(page.Rest) << ']';
    WritePage(page.Page, page.Width, page.Height, refs, std::move(links));
}

void TPdfDocument::WritePage(int page, double width, double height, const TPdfBytes& contents,
                             std::vector<TPdfLink> links) {
    TPdfBytes dict;
    dict << "<</Type /Page /Parent ";
    dict.Ref(pageTree_) << " /MediaBox [0 0 ";
    dict.Real(width) << ' ';
    dict.Real(height) << "] /Resources ";
    dict.Ref(resources_) << " /Contents " << contents.Data();
    if (!links.empty()) {
        // The links point at pages that may not be written yet: their array is written at
        // the end, under a number kept for it now.
        const int annotations = file_.Reserve();
        dict << " /Annots ";
        dict.Ref(annotations);
        links_.push_back({annotations, std::move(links)});
    }
    dict << ">>";
    file_.Object(page, dict.Data());
}

void TPdfDocument::WriteLinks() {
    for (const TPageLinks& page : links_) {
        TPdfBytes array;
        array << '[';
        for (const TPdfLink& link : page.Links)
            if (const int number = WriteLink(file_, link, pages_); number != 0) {
                array.Ref(number);
                array << ' ';
            }
        array << ']';
        // Written even when no link was kept, because the page object already refers to this
        // number.
        file_.Object(page.Annotations, array.Data());
    }
    links_.clear();
}

void TPdfDocument::WriteCatalog() {
    const int outline = WriteOutline(file_, outline_, pages_);
    int labels = 0;
    if (!labels_.empty()) {
        // One label for each page: surplus labels are dropped and missing ones become empty.
        labels_.resize(pages_.size());
        TPdfBytes tree;
        WritePageLabels(tree, labels_);
        labels = file_.Reserve();
        file_.Object(labels, tree.Data());
    }
    TPdfBytes catalog;
    catalog << "<</Type /Catalog /Pages ";
    catalog.Ref(pageTree_);
    if (outline != 0) {
        // Opened with the bookmarks in view: they are what makes a long listing navigable.
        catalog << " /Outlines ";
        catalog.Ref(outline) << " /PageMode /UseOutlines";
    }
    if (labels != 0) {
        catalog << " /PageLabels ";
        catalog.Ref(labels);
    }
    catalog << ">>";
    file_.Object(catalog_, catalog.Data());
}

void TPdfDocument::WriteInfo() {
    TPdfBytes info;
    info << "<<";
    const auto entry = [&](std::string_view key, const QString& text) {
        if (text.isEmpty()) return;
        info << key << ' ';
        info.Text(text) << ' ';
    };
    entry("/Title", info_.Title);
    entry("/Subject", info_.Subject);
    entry("/Author", info_.Author);
    entry("/Creator", QStringLiteral("Vellix"));
    entry("/Producer", QStringLiteral("Vellix"));
    const QByteArray date = PdfDate(QDateTime::currentDateTime());
    info << "/CreationDate ";
    info.Literal(std::string_view(date.constData(), static_cast<std::size_t>(date.size())));
    info << ">>";
    file_.Object(infoObject_, info.Data());
}

bool TPdfDocument::Finish() {
    // Tests IsOpen and not Good, so that after a failed write the file is still closed and Close
    // reports the failure.
    if (!file_.IsOpen() || finished_) return false;
    finished_ = true;
    fonts_.Finish();

    // One resource dictionary for every page: a page names only what it uses, and a reader
    // looks names up, so sharing it costs nothing and keeps each page object small.
    TPdfBytes resources;
    resources << "<</ProcSet [/PDF /Text /ImageB /ImageC] /Font ";
    fonts_.WriteDictionary(resources);
    paints_.WriteDictionaries(resources);
    resources << ">>";
    file_.Object(resources_, resources.Data());

    TPdfBytes tree;
    tree << "<</Type /Pages /Count ";
    tree.Int(static_cast<long long>(pages_.size())) << " /Kids [";
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        tree.Ref(pages_[i]);
        // A line break follows every tenth reference (i = 9, 19, ...), which keeps the lines
        // short.
        tree << (i % 10 == 9 ? '\n' : ' ');
    }
    tree << "]>>";
    file_.Object(pageTree_, tree.Data());

    WriteLinks();
    WriteCatalog();
    WriteInfo();
    // A page whose rest never came has no page object: the file would not be whole.
    const bool whole = openSplits_ == 0;
    // Close comes first in the expression so that it runs even when a split page is still open.
    return file_.Close(catalog_, infoObject_) && whole;
}

} // namespace vellix
