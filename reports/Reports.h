#pragma once
// The pages a project build adds around its code: a title page first, a table of contents
// (drawn last, on pages reserved at the start) and a function index after the code.
// Everything is drawn in page units on the engine's page store.

#include "platform/drawing/Graphics.h"

#include <QStringList>

namespace vellix {

class TSourceCodePrint;
class TSourceMgt;

// The cover on the current page; ends by appending the next page.
void DrawTitlePage(TSourceCodePrint& engine);

// How many pages the contents of `entries` files need (at least 1).
int TableOfContentsPages(TSourceCodePrint& engine, int entries);

// The contents on the pages reserved for them, starting at `firstPage`; every file with
// something selected, with the page its listing begins on. `countedWith` is the header font
// the pages were counted in.
void DrawTableOfContents(TSourceCodePrint& engine, const TSourceMgt& model, int firstPage,
                         int pages, const TFont& countedWith);

// "Name,page" for every selected procedure, sorted as the index shows them.
QStringList FunctionIndexEntries(const TSourceMgt& model);
void BuildFunctionIndex(TSourceCodePrint& engine, const TSourceMgt& model);
void DrawFunctionIndex(TSourceCodePrint& engine, const QStringList& entries);

} // namespace vellix
