#include "gui/controls/ini/IniForm.h"

#include "gui/controls/ini/IniButtons.h"
#include "gui/controls/ini/IniEdits.h"
#include "gui/controls/ini/IniLists.h"
#include "gui/controls/ini/IniNames.h"
#include "gui/controls/ini/IniOpenDialog.h"
#include "gui/controls/ini/IniRadioGroup.h"
#include "gui/controls/ini/IniSpinEdit.h"
#include "layout/RWFont.h"
#include "platform/settings/IniFile.h"

#include <algorithm>
#include <cstdint>
#include <QObject>
#include <QPointer>
#include <type_traits>

namespace vellix {

namespace {

// An edit's stored text that means "keep what the edit shows": a read finding no key
// returns it as well.
const QString kKeepText = QStringLiteral("SUCKS");

QString Section(const TINIBinding& control) {
    return FileSectionName(control.INISection());
}

QString Key(const TINIBinding& control) {
    return FileKeyName(control.INIKeyword());
}

// --- Load steps ---------------------------------------------------------------------------

// Reads one control's value. A control without both names reads its defaults: the file may
// hold a section "[]" or a key "" written by hand, but nothing of this program wrote them.
class TValueReader {
public:
    TValueReader(const TIniFile& file, const TINIBinding& control)
        : file_(file), named_(control.HasININame()), section_(Section(control)),
          key_(Key(control)) {}

    QString Text(const QString& defaultValue) const {
        return named_ ? file_.ReadString(section_, key_, defaultValue) : defaultValue;
    }
    std::int32_t Integer(std::int32_t defaultValue) const {
        return named_ ? file_.ReadInteger(section_, key_, defaultValue) : defaultValue;
    }
    bool Boolean(bool defaultValue) const { return Integer(defaultValue ? 1 : 0) != 0; }

private:
    const TIniFile& file_;
    bool named_;
    QString section_;
    QString key_;
};

void Load(TINIEdit& edit, const TIniFile& file) {
    const QString text = TValueReader(file, edit).Text(kKeepText);
    if (text != kKeepText) edit.setText(text);
    if (edit.SaveFontInfo()) {
        const TFont current = edit.EditFont();
        edit.SetEditFont(TRWFont(file, FileSectionName(edit.FontSectionName()), current.Name,
                                 current.Size(), current.Style));
    }
}

void Load(TINIMaskEdit& edit, const TIniFile& file) {
    edit.setText(TValueReader(file, edit).Text(edit.text()));
}

void Load(TINIRadioButton& button, const TIniFile& file) {
    button.SetChecked(TValueReader(file, button).Boolean(button.Checked()));
}

void Load(TINISpinEdit& spin, const TIniFile& file) {
    spin.SetValue(TValueReader(file, spin).Integer(spin.Value()));
}

// A stored number decides; anything else leaves the box as it is. Reading with the current
// state as the default would turn a grayed box with no key into an unchecked one.
void Load(TINICheckBox& box, const TIniFile& file) {
    const TValueReader reader(file, box);
    const auto asFalse = reader.Integer(0);
    const auto asTrue = reader.Integer(1);
    if (asFalse == asTrue) box.SetChecked(asFalse != 0);
}

void Load(TINIComboBox& combo, const TIniFile& file) {
    const TValueReader reader(file, combo);
    if (combo.INISaveIndex())
        combo.SetItemIndex(reader.Integer(0));
    else
        combo.SetText(reader.Text(combo.Text()));
}

void Load(TINIListBox& list, const TIniFile& file) {
    if (list.SingleSelection() && list.INISaveIndex())
        list.SetItemIndex(TValueReader(file, list).Integer(-1));
}

void Load(TINISpeedButton& button, const TIniFile& file) {
    button.SetDown(TValueReader(file, button).Boolean(button.Down()));
}

void Load(TINIRadioGroup& group, const TIniFile& file) {
    group.SetItemIndex(TValueReader(file, group).Integer(group.ItemIndex()));
}

void Load(TINIOpenDialog& dialog) {
    const TIniFile own(dialog.INIFileName());
    dialog.SetInitialDir(TValueReader(own, dialog).Text(QString()));
}

// --- Save steps: false when a write failed --------------------------------------------------

bool Save(TINIEdit& edit, TIniFile& file) {
    if (edit.HasININame() && !file.WriteString(Section(edit), Key(edit), edit.text())) return false;
    // No dialog keeps a font without a section for it; writing one under an empty section
    // name would only leave a stray "[]" in the file.
    if (!edit.SaveFontInfo() || edit.FontSectionName().isEmpty()) return true;
    const TFont current = edit.EditFont();
    TRWFont font(QString(), QString(), current.Name, current.Size(), current.Style);
    font.Color = current.Color;
    return font.WriteFont(file, FileSectionName(edit.FontSectionName()));
}

bool Save(TINIMaskEdit& edit, TIniFile& file) {
    return !edit.HasININame() || file.WriteString(Section(edit), Key(edit), edit.text());
}

bool Save(TINIRadioButton& button, TIniFile& file) {
    return !button.HasININame() || file.WriteBool(Section(button), Key(button), button.Checked());
}

bool Save(TINISpinEdit& spin, TIniFile& file) {
    return !spin.HasININame() || file.WriteInteger(Section(spin), Key(spin), spin.Value());
}

bool Save(TINICheckBox& box, TIniFile& file) {
    return !box.HasININame() || file.WriteBool(Section(box), Key(box), box.Checked());
}

bool Save(TINIComboBox& combo, TIniFile& file) {
    if (!combo.HasININame()) return true;
    if (combo.INISaveIndex())
        return file.WriteInteger(Section(combo), Key(combo), combo.ItemIndex());
    return file.WriteString(Section(combo), Key(combo), combo.Text());
}

bool Save(TINIListBox& list, TIniFile& file) {
    return !list.HasININame() || !list.INISaveIndex() ||
           file.WriteInteger(Section(list), Key(list), list.ItemIndex());
}

bool Save(TINISpeedButton& button, TIniFile& file) {
    return !button.HasININame() || file.WriteBool(Section(button), Key(button), button.Down());
}

bool Save(TINIRadioGroup& group, TIniFile& file) {
    return !group.HasININame() || file.WriteInteger(Section(group), Key(group), group.ItemIndex());
}

// --- The walk -------------------------------------------------------------------------------

// Runs `step` on the first class of the fixed order that the control is, and returns what
// it returns; true for a control of none of them.
template <class Step> bool Dispatch(QObject* control, Step&& step) {
    if (auto* c = dynamic_cast<TINIEdit*>(control)) return step(*c);
    if (auto* c = dynamic_cast<TINIMaskEdit*>(control)) return step(*c);
    if (auto* c = dynamic_cast<TINIRadioButton*>(control)) return step(*c);
    if (auto* c = dynamic_cast<TINISpinEdit*>(control)) return step(*c);
    if (auto* c = dynamic_cast<TINICheckBox*>(control)) return step(*c);
    if (auto* c = dynamic_cast<TINIComboBox*>(control)) return step(*c);
    if (auto* c = dynamic_cast<TINIListBox*>(control)) return step(*c);
    if (auto* c = dynamic_cast<TINISpeedButton*>(control)) return step(*c);
    if (auto* c = dynamic_cast<TINIRadioGroup*>(control)) return step(*c);
    if (auto* c = dynamic_cast<TINIOpenDialog*>(control)) return step(*c);
    return true;
}

std::vector<QPointer<QObject>> Guarded(const QObject& form) {
    std::vector<QPointer<QObject>> controls;
    for (QObject* control : INIControlsOf(form))
        controls.emplace_back(control);
    return controls;
}

} // namespace

std::vector<QObject*> INIControlsOf(const QObject& form) {
    std::vector<std::pair<std::uint64_t, QObject*>> found;
    for (QObject* child : form.findChildren<QObject*>())
        if (const auto* binding = dynamic_cast<const TINIBinding*>(child))
            found.emplace_back(binding->CreationNumber(), child);
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QObject*> controls;
    controls.reserve(found.size());
    for (const auto& [number, control] : found)
        controls.push_back(control);
    return controls;
}

void LoadFormINI(QObject& form, const QString& fileName) {
    const TIniFile file(fileName);
    for (const QPointer<QObject>& control : Guarded(form)) {
        if (!control) continue;
        Dispatch(control.data(), [&file](auto& c) {
            if constexpr (std::is_same_v<std::decay_t<decltype(c)>, TINIOpenDialog>)
                Load(c);
            else
                Load(c, file);
            return true;
        });
    }
}

bool SaveFormINI(QObject& form, const QString& fileName, QString* errorText) {
    TIniFile file(fileName);
    for (const QPointer<QObject>& control : Guarded(form)) {
        if (!control) continue;
        const bool written = Dispatch(control.data(), [&file](auto& c) {
            if constexpr (std::is_same_v<std::decay_t<decltype(c)>, TINIOpenDialog>)
                return true; // it saves itself when it is run
            else
                return Save(c, file);
        });
        if (!written) {
            if (errorText) *errorText = file.ErrorText();
            return false;
        }
    }
    if (errorText) errorText->clear();
    return true;
}

} // namespace vellix
