#pragma once

#include <functional>
#include <memory>

#include "platform/mfc/Types.h"

class DornelDoc;
class QMenu;
struct ContextControlCreate;

namespace VorelGDI {
class CFill;
}

// What a context bar's colour popup does with its grids: a picked fill
// goes to the tool, and the fill the tool shows is marked each time the
// popup opens (null marks none).
struct ColourPopupHooks
{
    std::function<void(const VorelGDI::CFill& picked)> picked;
    std::function<std::unique_ptr<VorelGDI::CFill>()> shown;
    // The site whose scheme and palette the grids show; the main window's
    // active site when not given.
    std::function<DornelDoc*()> document;
};

// Whether the popup shows the command's short text as its caption, and
// whether it can then be torn off the bar.
enum class ColourPopupCaption
{
    None,
    Caption,
    TearOffCaption,
};

// Makes the record's control a colour popup (style 3): the scheme colours
// and the palette colours, each a group, then the button for more colours.
// The user flag is set on the control for the tool to clear once it is
// made. False without a main window's bars.
bool CreateColourPopup(ContextControlCreate* record, DWORD userFlag, ColourPopupCaption caption,
                       ColourPopupHooks hooks);
