#pragma once

#include "platform/mfc/Types.h"

class VCAttributesMgr;

// The application settings the tile engine and its models draw by, read
// on every call: the model's installed manager, else the program's.
VCAttributesMgr* GetTileSettings();
bool ReadTileSetting(const char16_t* key, bool fallback);
DWORD ReadTileSetting(const char16_t* key, DWORD fallback);
