/*
 * Passes a picture to the fill commands' own loader, through one static object that stays valid
 * while the program runs.
 */
#include "app/cmdtargets/AppCellPictureFills.h"

#include "dialogs/object/FillsCmdHelper.h"
#include "model/FillBitmap.h"

VorelGDI::CFill* AppCellPictureFills::LoadBitmapFill(DornelDoc* document, const CFillBitmapThumbnail& picture)
{
    return FillsCmdHelper::LoadBitmapFill(document, &picture);
}

void AppCellPictureFills::InstallForProgram()
{
    static AppCellPictureFills fills;
    ICellPictureFills::Install(&fills);
}
