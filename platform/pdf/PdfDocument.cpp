#include "platform/pdf/PdfDocument.h"

#include "platform/pdf/PdfBytes.h"

#include <QDateTime>

namespace vellix {

TPdfDocument::TPdfDocument(const QString& path, const QString& title)
    : file_(path), fonts_(file_), paints_(file_), title_(title) {
    if (!file_.IsOpen()) return;
    catalog_ = file_.Reserve();
    pageTree_ = file_.Reserve();
    resources_ = file_.Reserve();
    info_ = file_.Reserve();
}

void TPdfDocument::AddPage(double width, double height, std::string_view content) {
    if (!file_.Good() || finished_) return;
    const int contents = file_.Reserve();
    file_.Stream(contents, {}, content);
    const int page = file_.Reserve();
    TPdfBytes dict;
    dict << "<</Type /Page /Parent ";
    dict.Ref(pageTree_) << " /MediaBox [0 0 ";
    dict.Real(width) << ' ';
    dict.Real(height) << "] /Resources ";
    dict.Ref(resources_) << " /Contents ";
    dict.Ref(contents) << ">>";
    file_.Object(page, dict.Data());
    pages_.push_back(page);
}

bool TPdfDocument::Finish() {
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
        tree << (i % 10 == 9 ? '\n' : ' ');
    }
    tree << "]>>";
    file_.Object(pageTree_, tree.Data());

    TPdfBytes catalog;
    catalog << "<</Type /Catalog /Pages ";
    catalog.Ref(pageTree_) << ">>";
    file_.Object(catalog_, catalog.Data());

    TPdfBytes info;
    info << "<</Title ";
    info.Text(title_) << " /Creator ";
    info.Text(QStringLiteral("Vellix")) << " /Producer ";
    info.Text(QStringLiteral("Vellix")) << " /CreationDate ";
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc() / 60;
    const QString stamp = now.toString(QStringLiteral("yyyyMMddHHmmss")) +
                          (offset < 0 ? u'-' : u'+') +
                          QStringLiteral("%1'%2'")
                              .arg(std::abs(offset) / 60, 2, 10, QChar(u'0'))
                              .arg(std::abs(offset) % 60, 2, 10, QChar(u'0'));
    const QByteArray date = "D:" + stamp.toLatin1();
    info.Literal(std::string_view(date.constData(), static_cast<std::size_t>(date.size())));
    info << ">>";
    file_.Object(info_, info.Data());
    return file_.Close(catalog_, info_);
}

} // namespace vellix
