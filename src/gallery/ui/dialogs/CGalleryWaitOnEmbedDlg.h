#pragma once

#include "gallery/ui/dialogs/CGalleryWaitDlg.h"

// The embed thread's work, embedding or linking as the set is now.
class CGalleryWaitOnEmbedDlg : public CGalleryWaitDlg
{
    Q_OBJECT

public:
    CGalleryWaitOnEmbedDlg(CGalleryObject* imageSet, int steps, QWidget* parent = nullptr);

protected:
    int GetRemaining() const override;
};
