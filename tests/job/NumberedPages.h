#pragma once
// Pages that say their own number ("sheet1", "sheet2", ...), so that a PDF's text shows
// which pages were delivered and in what order.

#include "render/PageStorage.h"

namespace vellix::test {

inline void NumberedPages(TPageStorage& store, int count) {
    store.InitPage(nullptr, TPen{}, nullptr);
    for (int n = 1; n <= count; ++n) {
        if (n > 1) store.AddPage();
        store.TextOut(100, 100, QStringLiteral("sheet%1").arg(n));
    }
}

} // namespace vellix::test
