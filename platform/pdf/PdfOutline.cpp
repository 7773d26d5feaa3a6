/*
 * Writes the outline tree, link annotations and page-label dictionary of a document. `pages` holds
 * each page's object number by index; outline items and links pass their targets through
 * WriteDestination, which turns an index into a reference or refuses one out of range. Outline
 * items refer to their parent, siblings and children by number, so numbers are reserved ahead of
 * the bodies. Page labels need no object numbers and go straight into the caller's buffer.
 */
#include "platform/pdf/PdfOutline.h"

#include "platform/pdf/PdfBytes.h"
#include "platform/pdf/PdfFile.h"

#include <cstddef>
#include <optional>

namespace vellix {

namespace {

bool Known(int page, const std::vector<int>& pages) {
    return page >= 0 && static_cast<std::size_t>(page) < pages.size();
}

// Writes one level of the tree under `parent` and returns the numbers its items got, in
// order. Children are written before their parent, which needs their numbers.
std::vector<int> WriteLevel(TPdfFile& file, const std::vector<TPdfOutlineItem>& items, int parent,
                            const std::vector<int>& pages) {
    std::vector<int> numbers(items.size());
    // The whole level is reserved first, because an item names its next sibling, which is written
    // after it.
    for (int& number : numbers)
        number = file.Reserve();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TPdfOutlineItem& item = items[i];
        const std::vector<int> children = WriteLevel(file, item.Children, numbers[i], pages);
        TPdfBytes body;
        body << "<</Title ";
        body.Text(item.Title) << " /Parent ";
        body.Ref(parent);
        if (i > 0) {
            body << " /Prev ";
            body.Ref(numbers[i - 1]);
        }
        if (i + 1 < items.size()) {
            body << " /Next ";
            body.Ref(numbers[i + 1]);
        }
        // /Count covers the direct children alone, since they are closed as well: three children
        // with children of their own give -3.
        if (!children.empty()) {
            body << " /First ";
            body.Ref(children.front()) << " /Last ";
            body.Ref(children.back()) << " /Count ";
            // Negative: closed, with this many items inside it for a reader that opens it.
            body.Int(-static_cast<long long>(children.size()));
        }
        TPdfBytes target;
        // An item whose page is out of range keeps its title and children but leads nowhere.
        if (WriteDestination(target, item.Target, pages)) body << " /Dest " << target.Data();
        body << ">>";
        file.Object(numbers[i], body.Data());
    }
    return numbers;
}

struct TLabelParts {
    QString Prefix;
    std::optional<long long> Number;
};

// A label that ends in a decimal number (with no leading zero) can continue a run.
TLabelParts SplitLabel(const QString& label) {
    // Takes up to nine trailing ASCII digits, so the value fits; isDigit alone would accept digits
    // of other scripts too. "A-12" splits into "A-" and 12, while "A-05" stays whole, because
    // decimal numbering would not give the zero back.
    qsizetype digits = 0;
    while (digits < label.size() && digits < 9 && label[label.size() - 1 - digits].isDigit() &&
           label[label.size() - 1 - digits].unicode() < 0x80)
        ++digits;
    if (digits == 0 || label[label.size() - digits] == u'0') return {label, std::nullopt};
    return {label.left(label.size() - digits), label.right(digits).toLongLong()};
}

} // namespace

bool WriteDestination(TPdfBytes& out, const TPdfDestination& target,
                      const std::vector<int>& pages) {
    // Checked before anything is written, so on false the buffer is unchanged and the caller can
    // leave out its /Dest key.
    if (!Known(target.Page, pages)) return false;
    out << '[';
    out.Ref(pages[static_cast<std::size_t>(target.Page)]) << " /XYZ null ";
    out.Real(target.Top) << " null]";
    return true;
}

int WriteOutline(TPdfFile& file, const std::vector<TPdfOutlineItem>& items,
                 const std::vector<int>& pages) {
    // No items means no object and a result of 0. Past this point the top level has at least one
    // number, which front and back rely on.
    if (items.empty()) return 0;
    const int root = file.Reserve();
    const std::vector<int> top = WriteLevel(file, items, root, pages);
    TPdfBytes body;
    body << "<</Type /Outlines /First ";
    body.Ref(top.front()) << " /Last ";
    body.Ref(top.back()) << " /Count ";
    // What a reader shows at first: the top level, every item in it closed.
    body.Int(static_cast<long long>(top.size())) << ">>";
    file.Object(root, body.Data());
    return root;
}

int WriteLink(TPdfFile& file, const TPdfLink& link, const std::vector<int>& pages) {
    TPdfBytes target;
    // Leaves before a number is reserved, so a link without a valid target takes up no object.
    if (!WriteDestination(target, link.Target, pages)) return 0;
    TPdfBytes body;
    body << "<</Type /Annot /Subtype /Link /Rect [";
    body.Real(link.Left) << ' ';
    body.Real(link.Bottom) << ' ';
    body.Real(link.Right) << ' ';
    body.Real(link.Top) << "] /Border [0 0 0] /Dest " << target.Data() << ">>";
    const int number = file.Reserve();
    file.Object(number, body.Data());
    return number;
}

void WritePageLabels(TPdfBytes& out, const std::vector<QString>& labels) {
    out << "<</Nums [";
    std::size_t i = 0;
    while (i < labels.size()) {
        const TLabelParts first = SplitLabel(labels[i]);
        std::size_t run = 1;
        // A run grows while the prefix stays the same and the number rises by one per page. The
        // labels i, ii, 1, 2, 3 give the text i at index 0, the text ii at 1, and one decimal
        // entry at 2 that covers three pages.
        if (first.Number) {
            while (i + run < labels.size()) {
                const TLabelParts next = SplitLabel(labels[i + run]);
                if (!next.Number || next.Prefix != first.Prefix ||
                    *next.Number != *first.Number + static_cast<long long>(run))
                    break;
                ++run;
            }
        }
        if (i > 0) out << ' ';
        out.Int(static_cast<long long>(i)) << " <<";
        if (run == 1) {
            // A label of its own ("5-6", "Title") is cheapest as the whole text.
            out << "/P ";
            out.Text(labels[i]);
        } else {
            if (!first.Prefix.isEmpty()) {
                out << "/P ";
                out.Text(first.Prefix) << ' ';
            }
            out << "/S /D";
            // Numbering starts at 1 unless /St says otherwise: A-5, A-6 becomes the prefix A- with
            // /St 5.
            if (*first.Number != 1) {
                out << " /St ";
                out.Int(*first.Number);
            }
        }
        out << ">>";
        i += run;
    }
    out << "]>>";
}

} // namespace vellix
