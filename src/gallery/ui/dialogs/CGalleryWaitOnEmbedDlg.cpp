/*
 * Feeds the waiting dialog with the image set's pending embed count and picks its message.
 */
#include "gallery/ui/dialogs/CGalleryWaitOnEmbedDlg.h"

#include "gallery/objects/CGalleryObject.h"
#include "platform/common/ResourceStrings.h"

namespace {

enum : UINT
{
    IDS_EMBEDDING_ALL = 2723,
    IDS_LINKING_ALL = 2732,
};

} // namespace

// The message is chosen once, at construction; a null set gets the linking text.
CGalleryWaitOnEmbedDlg::CGalleryWaitOnEmbedDlg(CGalleryObject* imageSet, int steps, QWidget* parent)
    : CGalleryWaitDlg(imageSet, steps,
                      LoadResString(imageSet && imageSet->IsEmbedded() ? IDS_EMBEDDING_ALL : IDS_LINKING_ALL)
                              .ToQString() +
                          QStringLiteral("..."),
                      parent)
{
    setObjectName(QStringLiteral("CGalleryWaitOnEmbedDlg"));
}

// Without a set this is 0, which ends the dialog at its first tick.
int CGalleryWaitOnEmbedDlg::GetRemaining() const
{
    return GetImageSet() ? GetImageSet()->GetEmbedPending() : 0;
}
