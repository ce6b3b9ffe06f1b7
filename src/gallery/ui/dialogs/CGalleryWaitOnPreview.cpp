/*
 * Feeds the waiting dialog with the image set's pending preview count, under a message the caller
 * chooses.
 */
#include "gallery/ui/dialogs/CGalleryWaitOnPreview.h"

#include "gallery/objects/CGalleryObject.h"
#include "platform/common/ResourceStrings.h"

CGalleryWaitOnPreview::CGalleryWaitOnPreview(CGalleryObject* imageSet, int steps, UINT messageId,
                                             QWidget* parent)
    : CGalleryWaitDlg(imageSet, steps, LoadResString(messageId).ToQString(), parent)
{
    setObjectName(QStringLiteral("CGalleryWaitOnPreview"));
}

// A null set counts as finished, so the dialog closes at its first tick.
int CGalleryWaitOnPreview::GetRemaining() const
{
    return GetImageSet() ? GetImageSet()->GetPreviewPending() : 0;
}
