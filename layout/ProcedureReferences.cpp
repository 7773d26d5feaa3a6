#include "layout/ProcedureReferences.h"

#include "model/SourceMgt.h"

#include <algorithm>
#include <QLatin1String>

namespace vellix {

namespace {

// The word a line uses for the procedure: a property's name without Get, Let or Set.
QStringView ReferenceWord(const QString& name) {
    const qsizetype blank = name.lastIndexOf(u' ');
    return blank < 0 ? QStringView(name) : QStringView(name).sliced(blank + 1);
}

// The word in the letter case names compare in, and its hash (FNV-1a over the folded text).
std::uint32_t Fold(QStringView word, std::u16string& into) {
    into.resize(static_cast<std::size_t>(word.size()));
    std::uint32_t hash = 2166136261u;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        const char16_t folded = c < 128 ? static_cast<char16_t>(c >= u'A' && c <= u'Z' ? c + 32 : c)
                                        : QChar(c).toCaseFolded().unicode();
        into[static_cast<std::size_t>(i)] = folded;
        hash = (hash ^ folded) * 16777619u;
    }
    return hash;
}

// The words that open a declaration before the name it declares.
bool DeclarationWord(QStringView word) {
    for (const char* keyword : {"Private", "Public", "Friend", "Static", "Sub", "Function",
                                "Property", "Get", "Let", "Set"})
        if (word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

TProcedureReferences::TProcedureReferences(TSourceMgt& model) : model_(model) {
    std::size_t selected = 0;
    for (const auto& file : model.Files)
        for (TSourceProc& proc : file->Procs) {
            std::vector<std::int32_t>().swap(proc.CallerPages);
            selected += proc.Selected ? 1 : 0;
        }
    // At most half full, so that a probe for a name that is not there ends soon.
    std::size_t size = 16;
    while (size < 2 * selected)
        size *= 2;
    slots_.assign(size, 0);

    std::u16string key;
    for (std::size_t f = 0; f < model.Files.size(); ++f) {
        const auto& procs = model.Files[f]->Procs;
        for (std::size_t p = 0; p < procs.size(); ++p) {
            const TSourceProc& proc = procs[p];
            if (!proc.Selected) continue;
            const QStringView word = ReferenceWord(proc.Name);
            if (word.isEmpty()) continue;
            const std::uint32_t hash = Fold(word, key);
            std::uint32_t& slot = Slot(key, hash);
            if (slot == 0) {
                groups_.emplace_back();
                groupNames_.push_back(key);
                groupHashes_.push_back(hash);
                slot = static_cast<std::uint32_t>(groups_.size());
            }
            // Files are walked in order, so every group stays sorted by file.
            groups_[slot - 1].push_back(
                {static_cast<std::uint32_t>(f), static_cast<std::uint32_t>(p), proc.IsPrivate});
        }
    }
}

std::uint32_t& TProcedureReferences::Slot(const std::u16string& folded, std::uint32_t hash) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        std::uint32_t& slot = slots_[i];
        if (slot == 0) return slot;
        if (groupHashes_[slot - 1] == hash && groupNames_[slot - 1] == folded) return slot;
    }
}

void TProcedureReferences::StartFile(std::size_t file) {
    file_ = static_cast<std::uint32_t>(file);
}

const TProcedureReferences::TGroup* TProcedureReferences::GroupOf(QStringView word) {
    const std::uint32_t hash = Fold(word, folded_);
    const std::uint32_t slot = Slot(folded_, hash);
    return slot == 0 ? nullptr : &groups_[slot - 1];
}

void TProcedureReferences::Line(QStringView line, bool head) {
    hits_.clear();
    nextHit_ = 0;
    if (groups_.empty()) return;
    ScanCodeParts(line, parts_);
    // On a declaration, the name after its opening words is the one declared there.
    bool declaring = head;
    for (const TCodePart& part : parts_) {
        if (part.Kind != TCodePartKind::Word && part.Kind != TCodePartKind::Member) continue;
        const QStringView word = line.sliced(part.Start, part.Length);
        if (declaring && part.Kind == TCodePartKind::Word) {
            if (DeclarationWord(word)) continue;
            declaring = false;
            continue;
        }
        if (const TGroup* group = GroupOf(word))
            hits_.push_back({part.Start, static_cast<std::uint32_t>(group - groups_.data())});
    }
}

void TProcedureReferences::Printed(qsizetype end, int page) {
    while (nextHit_ < hits_.size() && hits_[nextHit_].At < end)
        Record(hits_[nextHit_++].Group, page);
}

void TProcedureReferences::Record(std::uint32_t group, int page) {
    const TGroup& targets = groups_[group];
    const auto inFile =
        std::equal_range(targets.begin(), targets.end(), TTarget{file_},
                         [](const TTarget& a, const TTarget& b) { return a.File < b.File; });
    if (inFile.first != inFile.second) {
        for (auto t = inFile.first; t != inFile.second; ++t)
            AddPage(*t, page);
        return;
    }
    for (const TTarget& target : targets)
        if (!target.Private) AddPage(target, page);
}

void TProcedureReferences::AddPage(const TTarget& target, int page) {
    std::vector<std::int32_t>& pages = model_.Files[target.File]->Procs[target.Proc].CallerPages;
    // The layout only moves on, so a page already listed is the last one.
    if (pages.empty() || pages.back() < page) pages.push_back(page);
}

} // namespace vellix
