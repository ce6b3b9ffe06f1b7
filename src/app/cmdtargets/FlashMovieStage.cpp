#include "app/cmdtargets/FlashMovieStage.h"

#include "platform/common/VCSWFHeader.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CPoint.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/objects/VideoObject.h"

namespace {
constexpr UINT IDS_FLASH_NOT_OPENED = 5558;
constexpr int kUnitsPerPixel = 750;
} // namespace

bool TakeFlashStageSize(VideoObject& movie, QWidget* parent)
{
    const VorelGDI::DocResource* file = movie.GetMediaFile();
    VCSWFHeader header;
    const bool read = file && (file->GetResourceData() ? header.Parse(file->GetResourceData()->GetBytes())
                                                       : header.ParseFile(file->GetFileName().ToQString()));
    if (!read) {
        MessageBoxService::Show(IDS_FLASH_NOT_OPENED, MB_OK | MB_ICONWARNING, parent);
        return false;
    }
    movie.SetDefaultSize(CSize(header.GetWidth() * kUnitsPerPixel, header.GetHeight() * kUnitsPerPixel));
    return true;
}
