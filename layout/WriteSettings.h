#pragma once
// Writes the print settings back to the settings file, every key of the settings table, so
// that LoadSettings reads the same settings again.

#include "layout/PrintSettings.h"

namespace vellix {

class TIniFile;

// Writes every row of the settings table in its order: texts, numbers (8- and 16-bit fields
// as their value, colours in decimal), booleans as "0" or "1", the NLIPicture flags as
// NLIPicture0 to NLIPicture5, the fonts through TRWFont::WriteFont into their sections, and
// BRACKETS BracketAll as whether all six bracket kinds are on (the six are written as well).
// Derived fields (AnyBracket, NextLinePicture) follow from these on reading and are not
// written; neither are the keys no field holds (PAGELAYOUT OnePage, the FONTS sample texts).
// An existing key keeps its letter case, a new one is written as the table has it.
//
// Each key is a write of its own (TIniFile replaces the file whole on every write). The
// first write that fails ends it, with what was written before left in the file: false then,
// and the file's ErrorText says why.
bool WriteSettings(const TPrintSettings& settings, TIniFile& file);

} // namespace vellix
