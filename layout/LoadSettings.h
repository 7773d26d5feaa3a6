#pragma once
// Fills the print settings of a build from the settings file, with a default for every key
// that is absent or does not parse.

#include "layout/PrintSettings.h"
#include "platform/drawing/Paper.h"

#include <cstdint>
#include <functional>
#include <QImage>
#include <QString>

namespace vellix {

class TIniFile;

// What the engine and its page store take over from the settings: the room left of the text
// for brackets (6 x NestedIndent + InitIndent page units), the sheet orientation and the
// paper.
struct TSettingsLayout {
    std::int16_t BracketGutter = 0;
    bool Landscape = false; // two pages side by side on a landscape sheet
    TPaper Paper = TPaper::Letter;
};

// The paper the settings name.
TPaper PaperOf(const TPrintSettings& settings);

// Where the continuation pictures come from; the program's resources unless a test says
// otherwise.
using TPictureLoader = std::function<QImage(const QString& name)>;

// Reads every setting into `settings` and registers the chosen continuation pictures in the
// image registry under their names ("NEXTLINE_1" ...), unless they are there already. A
// picture that cannot be registered is dropped in favour of the text indicator.
TSettingsLayout LoadSettings(TPrintSettings& settings, const TIniFile& file,
                             const TPictureLoader& loadPicture = {});
TSettingsLayout LoadSettings(TPrintSettings& settings, const QString& settingsFile);

} // namespace vellix
