// Random pages replayed into our own PDF writer (RandomPdf.h): records of every kind, texts
// in any script, huge and negative coordinates, empty pages and thousands of pages, with
// links, an outline and page labels. The document must be written, and must read back whole
// with our own strict reader (PdfStructure.h): every object where the cross-reference table
// says, every stream's /Length true, every page's content sound, every font's ToUnicode map
// well-formed, and as many pages as were written.

#include "FuzzSupport.h"
#include "PdfStructure.h"
#include "RandomPdf.h"

#include <cstdio>
#include <QDir>
#include <QFile>

using namespace vellix;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartHeadless(argc, argv);
    fuzz::RegisterRandomPictures();
    QDir().mkpath(fuzz::ScratchFolder() + QStringLiteral("/pdf"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path = fuzz::ScratchFolder() + QStringLiteral("/pdf/random.pdf");
    fuzz::TByteChoices in(data, size);
    const fuzz::TRandomPdf made = fuzz::WriteRandomPdf(in, path);
    FUZZ_CHECK(made.Written);

    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const pdfread::TPdfReadBack read = pdfread::ReadPdfBack(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!read.Sound()) std::fprintf(stderr, "%s", read.ProblemText().c_str());
    FUZZ_CHECK(read.Sound());
    FUZZ_CHECK(read.Pages == made.Pages);
    return 0;
}
