#include "gui/controls/ini/IniForm.h"

#include "gui/controls/ini/IniButtons.h"
#include "gui/controls/ini/IniEdits.h"
#include "gui/controls/ini/IniLists.h"
#include "gui/controls/ini/IniOpenDialog.h"
#include "gui/controls/ini/IniRadioGroup.h"
#include "gui/controls/ini/IniSpinEdit.h"
#include "gui/controls/ini/IniTransaction.h"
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

// --- Load steps ---------------------------------------------------------------------------

// Reads one control's value. A control without both names reads its defaults: the file may
// hold a section "[]" or a key "" written by hand, but nothing of this program wrote them.
class TValueReader {
public:
    TValueReader(const TIniFile& file, const TINIBinding& control)
        : file_(file), named_(control.HasININame()), section_(control.INISection()),
          key_(control.INIKeyword()) {}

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
        edit.SetEditFont(
            TRWFont(file, edit.FontSectionName(), current.Name, current.Size(), current.Style));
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

// --- Save steps: each adds its control's writes to the dialog's one commit ----------------

void Save(TINIEdit& edit, TIniTransaction& writes) {
    if (edit.HasININame()) writes.WriteString(edit.INISection(), edit.INIKeyword(), edit.text());
    // No dialog keeps a font without a section for it; writing one under an empty section
    // name would only leave a stray "[]" in the file.
    if (!edit.SaveFontInfo() || edit.FontSectionName().isEmpty()) return;
    const TFont current = edit.EditFont();
    TRWFont font(QString(), QString(), current.Name, current.Size(), current.Style);
    font.Color = current.Color;
    writes.WriteFont(font, edit.FontSectionName());
}

void Save(TINIMaskEdit& edit, TIniTransaction& writes) {
    if (edit.HasININame()) writes.WriteString(edit.INISection(), edit.INIKeyword(), edit.text());
}

void Save(TINIRadioButton& button, TIniTransaction& writes) {
    if (button.HasININame())
        writes.WriteBool(button.INISection(), button.INIKeyword(), button.Checked());
}

void Save(TINISpinEdit& spin, TIniTransaction& writes) {
    if (spin.HasININame()) writes.WriteInteger(spin.INISection(), spin.INIKeyword(), spin.Value());
}

void Save(TINICheckBox& box, TIniTransaction& writes) {
    if (box.HasININame()) writes.WriteBool(box.INISection(), box.INIKeyword(), box.Checked());
}

void Save(TINIComboBox& combo, TIniTransaction& writes) {
    if (!combo.HasININame()) return;
    if (combo.INISaveIndex())
        writes.WriteInteger(combo.INISection(), combo.INIKeyword(), combo.ItemIndex());
    else
        writes.WriteString(combo.INISection(), combo.INIKeyword(), combo.Text());
}

void Save(TINIListBox& list, TIniTransaction& writes) {
    if (list.HasININame() && list.INISaveIndex())
        writes.WriteInteger(list.INISection(), list.INIKeyword(), list.ItemIndex());
}

void Save(TINISpeedButton& button, TIniTransaction& writes) {
    if (button.HasININame())
        writes.WriteBool(button.INISection(), button.INIKeyword(), button.Down());
}

void Save(TINIRadioGroup& group, TIniTransaction& writes) {
    if (group.HasININame())
        writes.WriteInteger(group.INISection(), group.INIKeyword(), group.ItemIndex());
}

// --- The walk -------------------------------------------------------------------------------

// Runs `step` on the first class of the fixed order that the control is; nothing for a
// control of none of them.
template <class Step> void Dispatch(QObject* control, Step&& step) {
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
        });
    }
}

void SaveFormINI(QObject& form, TIniTransaction& writes) {
    for (const QPointer<QObject>& control : Guarded(form)) {
        if (!control) continue;
        Dispatch(control.data(), [&writes](auto& c) {
            // An open dialog saves itself when it is run.
            if constexpr (!std::is_same_v<std::decay_t<decltype(c)>, TINIOpenDialog>)
                Save(c, writes);
        });
    }
}

bool SaveFormINI(QObject& form, const QString& fileName, QString* errorText) {
    TIniTransaction writes(fileName);
    SaveFormINI(form, writes);
    const bool written = writes.Commit();
    if (errorText) *errorText = writes.ErrorText();
    return written;
}

} // namespace vellix
