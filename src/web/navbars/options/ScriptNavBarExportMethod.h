#pragma once

#include "platform/kernel/EnumName.h"
#include "platform/mfc/CString.h"

// How an option's value is published.
enum class ScriptNavBarExportMethod : int
{
    Normal = 0,    // a member of the bar's options object
    CSS = 1,       // a member holding the declarations as one script string
    JS = 2,        // a member holding an object literal of CSS pairs
    CSSFile = 3,   // a rule of the site's CSS file; the name is the selector
    Flash = 4,     // a member the Flash movie reads
    FlashVars = 5  // a pair of the bar's Flash-variable list
};

template <> struct Kernel::EnumTraits<ScriptNavBarExportMethod>
{
    static constexpr EnumName c_names[] = {{0, u"Normal"}, {1, u"CSS"},   {2, u"JS"},
                                           {3, u"CSSFile"}, {4, u"Flash"}, {5, u"FlashVars"}};
};

// The text the definition dialogs show; anything but 1 to 5 is "Normal".
CString GetExportMethodText(int method);
