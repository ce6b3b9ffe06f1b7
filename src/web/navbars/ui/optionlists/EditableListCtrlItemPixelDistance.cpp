#include "web/navbars/ui/optionlists/EditableListCtrlItemPixelDistance.h"

#include "platform/common/ResourceStrings.h"

CString EditableListCtrlItemPixelDistance::GetValue() const
{
    return CString(QStringLiteral("%1 %2").arg(GetInteger()).arg(LoadResString(IDS_PIX).ToQString()));
}
