/*
 * Declares the waiting dialog that follows an image set's load count.
 */
#pragma once

#include "gallery/ui/dialogs/CGalleryWaitDlg.h"

// The load thread's work.
class CGalleryWaitOnLoadDlg : public CGalleryWaitDlg
{
    Q_OBJECT

public:
    // The caller picks the message by its string id.
    CGalleryWaitOnLoadDlg(CGalleryObject* imageSet, int steps, UINT messageId, QWidget* parent = nullptr);

protected:
    int GetRemaining() const override;
};
