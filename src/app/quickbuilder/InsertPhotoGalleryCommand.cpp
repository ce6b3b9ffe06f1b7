/*
 * Runs the gallery editor as a modal dialog and, on OK, passes the finished gallery to
 * InsertAndSelect at the drop point.
 */
#include "app/quickbuilder/InsertPhotoGalleryCommand.h"

#include <QPoint>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "gallery/ui/dialogs/CGalleryDlg.h"
#include "model/DrawObject.h"
#include "platform/mfc/DialogResults.h"

void InsertPhotoGalleryCommand::Execute(const CPoint& point)
{
    DornelView* view = GetActiveView();
    DornelDoc* document = GetActiveDocument();
    if (!view || !document)
        return;
    // Neither an automatic save nor the export cache may read the document
    // while the editor makes its pictures.
    document->SuspendBackgroundWork(true, true, false);
    // Stays null when the editor is cancelled, so nothing is inserted.
    DrawObject* gallery = nullptr;
    {
        CGalleryDlg editor(document, nullptr, view->GetWidget());
        if (editor.DoModal() == IDOK) {
            const CPoint corner = ToCurrentSpread(*view, point);
            const QPoint at(corner.x, corner.y);
            gallery = editor.TakeResult(&at);
        }
    }
    // Reached after OK and cancel alike, with the editor already destroyed by the inner block, and
    // before the insertion changes the document.
    document->ResumeBackgroundWork();
    if (gallery)
        InsertAndSelect(gallery);
}
