#pragma once
// Where the printed procedures are referenced: for each selected procedure of a project,
// every page of the listing on which a line names it. The names are looked for in the code
// of each line as it is printed (whole words in any letter case, outside string literals and
// comments), so the whole listing costs one pass over its lines and one hash look-up per
// word, however many procedures there are. A procedure's own declaration line is not a
// reference to it. A property is named by its property's name (`Balance` for "Get Balance").
//
// A name resolves as the language resolves an unqualified one: to the procedures of that
// name in the file the line belongs to, and only when there are none to the non-private
// procedures of that name in the other files.
//
// The pages are written into the procedures' CallerPages, ascending, each once; pages are the
// listing's page numbers as the footers show them. The model is borrowed for the build.

#include "layout/CodeParts.h"

#include <cstdint>
#include <QStringView>
#include <string>
#include <vector>

namespace vellix {

class TSourceMgt;

class TProcedureReferences {
public:
    // Empties every procedure's CallerPages and learns the selected procedures' names.
    explicit TProcedureReferences(TSourceMgt& model);

    // The lines that follow belong to the model's file of this index.
    void StartFile(std::size_t file);
    // A line about to be printed; `head`: the line declares a procedure.
    void Line(QStringView line, bool head);
    // The characters of the line before `end` were printed on `page`.
    void Printed(qsizetype end, int page);

private:
    struct TTarget {
        std::uint32_t File = 0;
        std::uint32_t Proc = 0;
        bool Private = false;
    };
    // The procedures of one name: sorted by file.
    using TGroup = std::vector<TTarget>;
    struct THit {
        qsizetype At = 0;
        std::uint32_t Group = 0;
    };

    // The group of the name, by an open-addressing table of the folded names' hashes: nearly
    // every word of a listing is no procedure's name, and is told so by one probe or two.
    const TGroup* GroupOf(QStringView word);
    std::uint32_t& Slot(const std::u16string& folded, std::uint32_t hash);
    void Record(std::uint32_t group, int page);
    void AddPage(const TTarget& target, int page);

    TSourceMgt& model_;
    // Each slot holds a group's index + 1 (0: empty); a group's folded name and its hash.
    std::vector<std::uint32_t> slots_;
    std::vector<std::u16string> groupNames_;
    std::vector<std::uint32_t> groupHashes_;
    std::vector<TGroup> groups_;
    std::uint32_t file_ = 0;
    // The current line's words and the references among them not yet given a page.
    std::vector<TCodePart> parts_;
    std::vector<THit> hits_;
    std::size_t nextHit_ = 0;
    std::u16string folded_;
};

} // namespace vellix
