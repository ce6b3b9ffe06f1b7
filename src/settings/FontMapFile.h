#pragma once

#include "platform/mfc/CString.h"

class VCFontMap;

// Font map files ("vfm"): a compressed archive whose root fork holds the
// map's substitutes as named properties. Embedded fonts are never written.

// Reads the file into the map; an older file that is no archive goes to
// the older reader. False when neither can read it.
bool LoadFontMapFile(const CString& path, VCFontMap& map);
// Writes the map, creating the file's folder when missing; false when the
// file could not be written whole.
bool SaveFontMapFile(const CString& path, const VCFontMap& map);
