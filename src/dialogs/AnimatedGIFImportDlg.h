#pragma once

#include "dialogs/PictureImportDlg.h"

// The picture dialog for animated GIF files only, without the picture
// choices; it starts in the folder of the last animated GIF and remembers
// only that folder.
class AnimatedGIFImportDlg : public PictureImportDlg
{
public:
    AnimatedGIFImportDlg(bool open, const CString& defaultExtension, const CString& fileName, DWORD flags);

    // IDOK keeps the chosen file's folder as the user's "AnimatedGifDir".
    int DoModal() override;
};
