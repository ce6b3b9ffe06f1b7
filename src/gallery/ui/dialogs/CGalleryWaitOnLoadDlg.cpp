/*
 * Feeds the waiting dialog with the image set's pending load count, under a message the caller
 * chooses.
 */
#include "gallery/ui/dialogs/CGalleryWaitOnLoadDlg.h"

#include "gallery/objects/CGalleryObject.h"
#include "platform/common/ResourceStrings.h"

CGalleryWaitOnLoadDlg::CGalleryWaitOnLoadDlg(CGalleryObject* imageSet, int steps, UINT messageId,
                                             QWidget* parent)
    : CGalleryWaitDlg(imageSet, steps, LoadResString(messageId).ToQString(), parent)
{
    setObjectName(QStringLiteral("CGalleryWaitOnLoadDlg"));
}

// A null set counts as finished, so the dialog closes at its first tick.
int CGalleryWaitOnLoadDlg::GetRemaining() const
{
    return GetImageSet() ? GetImageSet()->GetLoadPending() : 0;
}
