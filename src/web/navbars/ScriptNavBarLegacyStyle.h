#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class NavBarStyle;
class ResourceManager;
class ScriptNavBarOptionList;
namespace VorelGDI {
class CColour;
}

// Flash bars of the older generation kept their look in a flat list of
// options ("ButtonScale", "FontSize" ...) and played one of several
// movies. Reading such a bar rebuilds its shared style's tree in the
// grouped layout of the one current movie, carrying the old values over;
// a style already in that layout is left alone, or given the backdrop
// colour its first release lacked.
class ScriptNavBarLegacyStyle
{
public:
    // Each appends one option, its description the string of the id.
    static void AddComboOption(ScriptNavBarOptionList& list, const CString& name, UINT description, int index,
                               const UINT* items, int count);
    // A copy of the existing colour; without one, none when transparency
    // is allowed, else the value (red + 256 green + 65536 blue) with the
    // name.
    static void AddColourOption(ScriptNavBarOptionList& list, const CString& name, UINT description,
                                const VorelGDI::CColour* existing, DWORD value, const CString& colourName,
                                bool allowTransparent);
    static void AddIntOption(ScriptNavBarOptionList& list, const CString& name, UINT description, int minimum,
                             int maximum, int value);
    static void AddBoolOption(ScriptNavBarOptionList& list, const CString& name, UINT description, bool value);
    // The index of the font among the new font lists' items.
    static int MapLegacyFontName(const CString& name);

    // Converts the style's tree when it is a Flash style of the old layout,
    // loading the new movie into the resource manager. True when the style
    // changed.
    static bool Convert(NavBarStyle& style, ResourceManager* manager);
};
