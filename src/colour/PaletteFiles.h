#pragma once

#include "platform/mfc/CString.h"

class FillTable;

// Palette files ("plt") of the user's palette folder. The one reader for
// every table a palette is read into: the palette manager's working copy,
// a scratch table and the document's colour table. A file that cannot be
// read whole leaves the table as it was.
bool LoadPaletteFile(const CString& path, FillTable& table);
// Writes the compressed form; false when the file could not be written
// whole (the old file then stays).
bool SavePaletteFile(const CString& path, FillTable& table);
// The folder of the user's palette files (registry value "PalettesDir"),
// which need not exist yet.
CString GetPaletteFolder();
// The path of a palette of the folder.
CString GetPalettePath(const CString& name);
