#pragma once

#include "dialogs/ICellPictureFills.h"

// The cell fill pages' pictures read as the fill commands read them: the
// document's bitmap resource for the file, and "Failed to open file." with
// the path for one that cannot be read.
class AppCellPictureFills : public ICellPictureFills
{
public:
    VorelGDI::CFill* LoadBitmapFill(DornelDoc* document, const CFillBitmapThumbnail& picture) override;

    // Installed for the whole program at start-up.
    static void InstallForProgram();
};
