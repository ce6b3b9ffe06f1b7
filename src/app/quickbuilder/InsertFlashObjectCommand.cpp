#include "app/quickbuilder/InsertFlashObjectCommand.h"

#include <memory>

#include "app/cmdtargets/FlashMovieStage.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "platform/mfc/DialogResults.h"
#include "web/objects/VideoObject.h"
#include "web/objects/ui/ShockwaveDlg.h"

void InsertFlashObjectCommand::Execute(const CPoint& point)
{
    DornelView* view = GetActiveView();
    DornelDoc* document = GetActiveDocument();
    if (!view || !document)
        return;
    ShockwaveDlg dialog(document, nullptr, view->GetWidget());
    if (dialog.DoModal() != IDOK)
        return;
    std::unique_ptr<VideoObject> movie(dialog.CreateObject());
    if (!movie)
        return;
    if (!TakeFlashStageSize(*movie, view->GetWidget()))
        return;
    const CSize size = movie->GetDefaultSize();
    movie->FitToRect(CRect(ToCurrentSpread(*view, point), size), false);
    InsertAndSelect(movie.release());
}
