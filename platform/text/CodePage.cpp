#include "platform/text/CodePage.h"

#include "platform/text/TextDecoding.h"

#include <QSet>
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

// Windows and DOS code pages whose bytes below 0x40 and 0x7F are the ASCII controls, digits
// and signs, and never the second byte of a pair.
constexpr int kAsciiBased[] = {437,  737,  775,  850,  852,  855,  857,  858,  860, 861,
                               862,  863,  865,  866,  869,  874,  932,  936,  949, 950,
                               1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

// The decoder a code page number is known by: its Windows name, or the cp or IBM form of a
// DOS code page. Empty when none is.
QString DecoderFor(const QString& number) {
    for (const QString& prefix :
         {QStringLiteral("windows-"), QStringLiteral("cp"), QStringLiteral("ibm-")}) {
        if (Decodable(prefix + number)) return prefix + number;
    }
    return {};
}

// Whether the decoder of that name is one of the code pages above, whatever name it was
// given ("Shift_JIS" and "windows-932" are one decoder).
bool IsAsciiBased(const QString& name) {
    static const QSet<QByteArray> decoders = [] {
        QSet<QByteArray> names;
        for (const int number : kAsciiBased) {
            const QString decoder = DecoderFor(QString::number(number));
            if (decoder.isEmpty()) continue;
            const QByteArray known = QStringDecoder(decoder.toLatin1().constData()).name();
            if (!known.isEmpty()) names.insert(known);
        }
        return names;
    }();
    const QByteArray known = QStringDecoder(name.toLatin1().constData()).name();
    return !known.isEmpty() && decoders.contains(known);
}

bool IsLowByte(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b < 0x40 || b == 0x7F;
}

// The text of an ASCII-based code page. The decoder's tables come from IBM: they swap the
// controls 0x1A, 0x1C and 0x7F of some code pages, and give a byte they cannot map as the
// control 0x1A, which draws nothing, so the byte would vanish from a listing. So the low
// bytes are taken as the characters they are in Windows, and the decoder is given only the
// runs of other bytes, each with the low byte after it, which ends a pair left open there;
// what it could not map becomes a replacement character.
QString DecodeAsciiBased(QStringDecoder& decoder, QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        if (IsLowByte(bytes[i])) {
            text += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && !IsLowByte(bytes[end]))
            ++end;
        QString run =
            end < n ? QString(decoder.decode(bytes.sliced(i, end - i + 1)))
                    : QString(decoder.decode(QByteArray(bytes.sliced(i).data(), n - i) + '\n'));
        run.chop(1); // the low byte's character, which the loop adds as itself
        for (QChar& c : run)
            if (c == u'\x1A') c = QChar::ReplacementCharacter;
        text += run;
        i = end;
    }
    return text;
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
        page.name_ = DecoderFor(name);
        if (page.name_.isEmpty()) return std::nullopt;
    } else {
        if (!Decodable(name)) return std::nullopt;
        page.name_ = name;
    }
    page.asciiBased_ = IsAsciiBased(page.name_);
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
        return DecodeUtf8(bytes);
    case TKind::Converter:
        break;
    }
    QStringDecoder decoder(name_.toLatin1().constData());
    if (asciiBased_) return DecodeAsciiBased(decoder, bytes);
    // A line end after the last byte makes the decoder give up a lead byte left without its
    // trail byte as a replacement character, instead of keeping it for input that never
    // comes; the line end is taken off again.
    QByteArray input(bytes.data(), bytes.size());
    input.append('\n');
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
