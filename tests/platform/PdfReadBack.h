#pragma once
// Reading a PDF's navigation back the way a reader sees it, through qpdf (its structural
// check and its JSON view): the outline, the links of every page with the pages they lead
// to, the page labels as a viewer shows them, and the catalog's page mode. Pages are
// numbered from 1; places are in points from the page's lower left corner. Header-only, so
// that the test binaries of every layer can use it.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <vector>

namespace vellix::test {

inline bool HaveQpdf() {
    return !QStandardPaths::findExecutable("qpdf").isEmpty();
}

struct TReadOutlineItem {
    QString Title;
    int Page = 0;
    double Top = 0;
    bool Open = false;
    std::vector<TReadOutlineItem> Kids;
};

struct TReadLink {
    int Page = 0;
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
    int TargetPage = 0;
    double TargetTop = 0;
};

struct TReadPdf {
    // qpdf --check's complaints; empty for a sound file.
    QString Problems;
    std::vector<TReadOutlineItem> Outline;
    std::vector<TReadLink> Links;
    QStringList Labels;
    QString PageMode;
};

namespace readback {

inline QString Run(const QStringList& arguments, int* exitCode = nullptr) {
    QProcess qpdf;
    qpdf.start("qpdf", arguments);
    qpdf.waitForFinished(120000);
    if (exitCode) *exitCode = qpdf.exitCode();
    return QString::fromUtf8(qpdf.readAllStandardOutput() + qpdf.readAllStandardError());
}

// qpdf writes text strings as "u:text".
inline QString Text(const QJsonValue& value) {
    const QString text = value.toString();
    return text.startsWith("u:") ? text.mid(2) : text;
}

inline std::vector<TReadOutlineItem> Items(const QJsonArray& items) {
    std::vector<TReadOutlineItem> read;
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        const QJsonArray dest = item["dest"].toArray();
        read.push_back({Text(item["title"]), item["destpageposfrom1"].toInt(),
                        dest.size() > 3 ? dest[3].toDouble() : 0, item["open"].toBool(),
                        Items(item["kids"].toArray())});
    }
    return read;
}

// The label a viewer shows: the range's prefix and, in decimal style, its running number.
inline QString Label(const QJsonObject& range, int offset) {
    QString label = Text(range["/P"]);
    if (range["/S"].toString() == "/D")
        label += QString::number((range.contains("/St") ? range["/St"].toInt() : 1) + offset);
    return label;
}

} // namespace readback

inline TReadPdf ReadPdf(const QString& path) {
    using namespace readback;
    TReadPdf pdf;
    int status = 0;
    const QString check = Run({"--check", path}, &status);
    // qpdf exits 2 on errors and 3 on warnings.
    if (status != 0 || check.contains("WARNING")) pdf.Problems = check;

    const QJsonObject root =
        QJsonDocument::fromJson(Run({"--json=2", "--json-key=outlines", "--json-key=pages",
                                     "--json-key=pagelabels", "--json-key=qpdf", path})
                                    .toUtf8())
            .object();
    pdf.Outline = Items(root["outlines"].toArray());
    const QJsonObject objects = root["qpdf"].toArray().at(1).toObject();
    // A value, not a reference into the temporary object that holds it.
    const auto object = [&](const QJsonValue& ref) -> QJsonValue {
        return objects["obj:" + ref.toString()].toObject().value("value");
    };
    const QJsonArray pages = root["pages"].toArray();
    QStringList pageRefs;
    for (const QJsonValue& page : pages)
        pageRefs.append(page.toObject()["object"].toString());

    const QJsonArray ranges = root["pagelabels"].toArray();
    for (int i = 0; i < pages.size(); ++i) {
        const QJsonObject page = object(pageRefs[i]).toObject();
        const QJsonValue annots = page["/Annots"];
        for (const QJsonValue& ref :
             annots.isArray() ? annots.toArray() : object(annots).toArray()) {
            const QJsonObject annotation = object(ref).toObject();
            const QJsonArray rect = annotation["/Rect"].toArray();
            const QJsonArray dest = annotation["/Dest"].toArray();
            pdf.Links.push_back({i + 1, rect[0].toDouble(), rect[1].toDouble(), rect[2].toDouble(),
                                 rect[3].toDouble(),
                                 static_cast<int>(pageRefs.indexOf(dest[0].toString())) + 1,
                                 dest[3].toDouble()});
        }
        for (qsizetype r = ranges.size() - 1; r >= 0; --r) {
            const QJsonObject range = ranges[r].toObject();
            if (range["index"].toInt() > i) continue;
            pdf.Labels.append(Label(range["label"].toObject(), i - range["index"].toInt()));
            break;
        }
    }
    for (const QJsonValue& value : objects) {
        const QJsonObject dict = value.toObject().value("value").toObject();
        if (dict["/Type"].toString() == "/Catalog") pdf.PageMode = dict["/PageMode"].toString();
    }
    return pdf;
}

} // namespace vellix::test
