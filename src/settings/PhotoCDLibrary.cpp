/*
 * Opens the toolkit at run time and fills the class's function pointers by name. Load and Close
 * treat those members as one array through Slots, so names and members must be kept in the same
 * order.
 */
#include "settings/PhotoCDLibrary.h"

#include <cstring>

// Index 14, "PCDOopen", fills the fifteenth pointer member; a name out of place would put a
// function behind the wrong signature.
const char* const PhotoCDLibrary::kEntryNames[kEntryCount] = {
    "PCDopen",         "PCDclose",          "PCDgetSize",       "PCDgetFormat",     "PCDgetTransform",
    "PCDsetTransform", "PCDsetProgress",    "PCDsetFormat",     "PCDsetPalette",    "PCDgetBlock",
    "PCDgetProgress",  "PCDgetAllowance",   "PCDsetAllowance",  "PCDloadImage",     "PCDOopen",
    "PCDOsetSelect",   "PCDOloadImage",     "PCDOclose",        "PCDOgetCount",     "PCDOgetFriend",
    "PCDgetResolution", "PCDgetCount",      "PCDlistResolution", "PCDsetResolution", "PCDcreatePalette",
    "PCDOsetResolution", "PCDfreeBitmap",   "PCDOsetFormat",
};

void** PhotoCDLibrary::Slots()
{
    // The members stand in the names' order, each one pointer wide.
    static_assert(sizeof(PCDopen) == sizeof(void*) && sizeof(Other) == sizeof(void*));
    return reinterpret_cast<void**>(&PCDopen);
}

bool PhotoCDLibrary::Load()
{
    // Clears the table first, so a failed reload leaves no entries from an earlier one.
    Close();
    if (!Open(CString::FromUtf8(kFileName)))
        return false;
    void** entries = Slots();
    // A missing entry does not make Load fail, so test a pointer before calling it.
    for (int i = 0; i < kEntryCount; ++i)
        entries[i] = GetProc(kEntryNames[i]);
    return true;
}

void PhotoCDLibrary::Close()
{
    // Cleared along with the library, so no entry points into unloaded code.
    void** entries = Slots();
    for (int i = 0; i < kEntryCount; ++i)
        entries[i] = nullptr;
    VCLibrary::Close();
}
