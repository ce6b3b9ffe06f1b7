/*
 * Gives the row its colour's name; without a colour, the publishing flag picks which resource
 * string stands in.
 */
#include "web/navbars/ui/optionlists/EditableListCtrlItemColourOption.h"

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"

CString EditableListCtrlItemColourOption::GetValue() const
{
    if (const VorelGDI::CColour* colour = GetColour())
        return colour->GetName();
    return LoadResString(m_bDontExportTransparent ? IDS_NOT_SET : IDS_TRANSPARENT);
}
