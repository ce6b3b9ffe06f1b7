#pragma once

#include <unordered_map>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The texts of a localisation pack in place of the built-in ones of the
// same numbers (LoadResString answers them first); an empty map goes back
// to the built-in table. Set at start-up, before any worker runs.
void SetLocalisedStrings(std::unordered_map<UINT, CString> strings);
