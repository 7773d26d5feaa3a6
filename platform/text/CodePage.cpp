#include "platform/text/CodePage.h"

#include "platform/text/TextDecoding.h"

#include <QStringDecoder>

namespace vellix {

namespace {

bool AllDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool Decodable(const QString& name) {
    return QStringDecoder(name.toLatin1().constData()).isValid();
}

TCodePage& Current() {
    static TCodePage codePage;
    return codePage;
}

} // namespace

std::optional<TCodePage> TCodePage::Named(const QString& written) {
    const QString name = written.trimmed();
    TCodePage page;
    if (name.isEmpty()) return page;
    const QString lower = name.toLower();
    if (lower == u"1252" || lower == u"cp1252" || lower == u"windows-1252") {
        page.kind_ = TKind::Windows1252;
        page.name_ = QStringLiteral("windows-1252");
        return page;
    }
    if (lower == u"65001" || lower == u"utf-8" || lower == u"utf8") {
        page.kind_ = TKind::Utf8;
        page.name_ = QStringLiteral("UTF-8");
        return page;
    }
    page.kind_ = TKind::Converter;
    if (AllDigits(name)) {
        // A Windows code page number; the DOS ones are known by their IBM names as well.
        for (const QString& prefix :
             {QStringLiteral("windows-"), QStringLiteral("cp"), QStringLiteral("ibm-")}) {
            if (Decodable(prefix + name)) {
                page.name_ = prefix + name;
                return page;
            }
        }
        return std::nullopt;
    }
    if (!Decodable(name)) return std::nullopt;
    page.name_ = name;
    return page;
}

QString TCodePage::Decode(QByteArrayView bytes) const {
    switch (kind_) {
    case TKind::Default:
        return DecodeSourceText(bytes);
    case TKind::Windows1252:
        return DecodeWindows1252(bytes);
    case TKind::Utf8:
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
        return QString::fromUtf8(bytes);
    case TKind::Converter:
        break;
    }
    // A line end after the last byte makes the decoder give up a lead byte left without its
    // trail byte as a replacement character, instead of keeping it for input that never
    // comes; the line end is taken off again.
    QByteArray input(bytes.data(), bytes.size());
    input.append('\n');
    QStringDecoder decoder(name_.toLatin1().constData());
    QString text = decoder.decode(input);
    if (text.endsWith(u'\n')) text.chop(1);
    return text;
}

const TCodePage& SourceCodePage() {
    return Current();
}

void SetSourceCodePage(const TCodePage& codePage) {
    Current() = codePage;
}

} // namespace vellix
