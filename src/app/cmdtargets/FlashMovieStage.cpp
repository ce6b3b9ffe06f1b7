/*
 * Picks a Flash movie in a dialog and sizes the new object from the movie's header, so a caller
 * gets either an object with its stage size set or null.
 */
#include "app/cmdtargets/FlashMovieStage.h"

#include "document/DornelDoc.h"
#include "platform/common/VCSWFHeader.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CPoint.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/mfc/DialogResults.h"
#include "web/objects/VideoObject.h"
#include "web/objects/ui/ShockwaveDlg.h"

namespace {
constexpr UINT IDS_FLASH_NOT_OPENED = 5558;
constexpr int kUnitsPerPixel = 750;
} // namespace

bool TakeFlashStageSize(VideoObject& movie, QWidget* parent)
{
    // Bytes held by the resource are parsed in place; without them the header is read from the
    // named file. A missing resource counts as unreadable.
    const VorelGDI::DocResource* file = movie.GetMediaFile();
    VCSWFHeader header;
    const bool read = file && (file->GetResourceData() ? header.Parse(file->GetResourceData()->GetBytes())
                                                       : header.ParseFile(file->GetFileName().ToQString()));
    if (!read) {
        MessageBoxService::Show(IDS_FLASH_NOT_OPENED, MB_OK | MB_ICONWARNING, parent);
        return false;
    }
    // A stage of 550 by 400 pixels becomes 412500 by 300000 units.
    movie.SetDefaultSize(CSize(header.GetWidth() * kUnitsPerPixel, header.GetHeight() * kUnitsPerPixel));
    return true;
}

std::unique_ptr<VideoObject> ChooseFlashMovie(DornelDoc* document, QWidget* parent)
{
    ShockwaveDlg dialog(document, nullptr, parent);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    std::unique_ptr<VideoObject> movie(dialog.CreateObject());
    // Returning null here also deletes the object the dialog created.
    if (!movie || !TakeFlashStageSize(*movie, parent))
        return nullptr;
    return movie;
}
