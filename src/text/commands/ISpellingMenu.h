#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class VUIMenuResource;

// The spelling context menu comes from the windows layer's menu manager;
// the application installs this road to it at start-up. Without one there
// is no menu to show.
class ISpellingMenu
{
public:
    virtual ~ISpellingMenu() = default;

    // The menu resource of that name, kept by the manager; null when none.
    virtual VUIMenuResource* Load(const CString& name) = 0;
    // Takes away the menu's first item and puts the suggestions at the top,
    // in their order, with ids first, first + 1, ...
    virtual void PutSuggestions(VUIMenuResource* menu, const std::vector<CString>& suggestions, UINT first) = 0;

    static ISpellingMenu* Get();
    // Not owned; null removes it.
    static void Set(ISpellingMenu* menu);
};
