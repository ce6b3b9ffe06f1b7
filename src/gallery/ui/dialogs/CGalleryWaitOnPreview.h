#pragma once

#include "gallery/ui/dialogs/CGalleryWaitDlg.h"

// The preview thread's work (the first images of a large gallery).
class CGalleryWaitOnPreview : public CGalleryWaitDlg
{
    Q_OBJECT

public:
    CGalleryWaitOnPreview(CGalleryObject* imageSet, int steps, UINT messageId, QWidget* parent = nullptr);

protected:
    int GetRemaining() const override;
};
