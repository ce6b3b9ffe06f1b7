/*
 * Supplies the undo text from the string resources; the length the caller passes is ignored.
 */
#include "web/export/commands/EditObjectAnnotationsCmd.h"

#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_EDIT_OBJECT_HTML = 2242;
} // namespace

CString EditObjectAnnotationsCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_OBJECT_HTML);
}
