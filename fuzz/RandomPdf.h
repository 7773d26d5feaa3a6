#pragma once
// A PDF written by our own writer from random choices: pages recorded on the canvas with
// records of every kind — texts in any script, with characters no installed face has, lone
// surrogates and runs of hundreds of distinct letters; shapes and pictures at huge and
// negative coordinates; every font, pen and brush — replayed the preview's way, the
// printer's way or another, onto empty and full pages, sometimes thousands of them; with
// links, an outline, page labels and document information of their own. The fuzz target
// reads each document back; a test writes a sample of them for qpdf to check.

#include "ByteChoices.h"

#include <QString>

namespace vellix::fuzz {

struct TRandomPdf {
    bool Written = false; // what the document's Finish reported
    int Pages = 0;
    int Records = 0;
};

// The pictures the records may name, in the process's image registry: registered on the
// first call, and again once the registry was cleared.
void RegisterRandomPictures();

TRandomPdf WriteRandomPdf(TByteChoices& in, const QString& path);

} // namespace vellix::fuzz
