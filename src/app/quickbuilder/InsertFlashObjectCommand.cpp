/*
 * Lets the user choose a Flash movie and inserts it with its top left corner at the drop point, at
 * its default size; a cancelled choice inserts nothing.
 */
#include "app/quickbuilder/InsertFlashObjectCommand.h"

#include <memory>

#include "app/cmdtargets/FlashMovieStage.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "web/objects/VideoObject.h"

void InsertFlashObjectCommand::Execute(const CPoint& point)
{
    DornelView* view = GetActiveView();
    DornelDoc* document = GetActiveDocument();
    if (!view || !document)
        return;
    std::unique_ptr<VideoObject> movie = ChooseFlashMovie(document, view->GetWidget());
    if (!movie)
        return;
    const CSize size = movie->GetDefaultSize();
    movie->FitToRect(CRect(ToCurrentSpread(*view, point), size), false);
    // release gives up ownership, so movie no longer deletes the object.
    InsertAndSelect(movie.release());
}
