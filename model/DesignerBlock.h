#pragma once
// A form's designer block: the lines before its code that hold the form and its controls
// ("Begin VB.Form frmMain" ... "End"), with the components it uses ("Object = ..." lines)
// ahead of them. User controls, property pages and user documents open with one as well.
//
// Lines are read through an accessor, so that a file held as a list of strings and one held
// compactly (platform/text/SourceLines.h) are read the same way, without a copy.

#include <cstdint>
#include <functional>
#include <QString>
#include <QStringList>
#include <vector>

namespace vellix {

// Line i of a text of known length.
using TLineAt = std::function<QString(qsizetype)>;

struct TDesignerEnd {
    // Index of the first line after the block; the number of lines when it never balances.
    std::int32_t End = 0;
    // False when the end of the text came before the block balanced.
    bool Balanced = false;
    // A line opened an object: false for a text with no block at all.
    bool Opened = false;
    // The line that balanced it is a bare "End", the last line of every block VB writes; a
    // block that lost its own End balances instead at an "End Sub" of the code after it.
    bool ClosedByEnd = false;
};

// Counts, from the first line, the lines that open objects ("BEGIN" within the first
// non-space position + 7 characters, any letter case) and that close them ("END" within
// position + 4), and stops after the first line at which both counts are equal and not zero.
TDesignerEnd FindDesignerBlock(qsizetype count, const TLineAt& lineAt);

// The same for a list of lines, giving the end alone.
std::int32_t FindDesignerEnd(const QStringList& lines);

// One object of the block (the form or a control) with the properties a reader looks for,
// each as the file writes it; empty when the object does not set it.
struct TDesignerObject {
    QString Type; // "VB.CommandButton", "MSComDlg.CommonDialog", "Menu" (VB3)
    QString Name;
    // Objects around it: 0 for the form.
    int Depth = 0;
    // String literals with their quotes ("&OK"); a value kept in the form's .frx is not one.
    QString Caption, Text;
    // Numbers: the first word of the value.
    QString Left, Top, Width, Height;
    QString ClientWidth, ClientHeight;
    QString X1, Y1, X2, Y2; // a line's end points
    QString Shortcut;       // a menu's, as written (^O, {F5}, +{DEL})
    QString Index;          // a control array member's
};

struct TDesignerContents {
    // The component files the "Object = " lines name (COMDLG32.OCX), in order.
    QStringList Uses;
    // The objects in the order of the file; property blocks (BeginProperty ... EndProperty)
    // are no objects, and nothing inside them is a property of the object around them.
    std::vector<TDesignerObject> Objects;
};

// Reads lines 0 to end - 1 as a designer block.
TDesignerContents ReadDesignerBlock(qsizetype end, const TLineAt& lineAt);

} // namespace vellix
