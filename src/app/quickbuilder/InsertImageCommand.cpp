/*
 * Lets the user choose picture files and places them at the drop point through a paste target for
 * the active view. Without a view, a document or a choice, nothing happens.
 */
#include "app/quickbuilder/InsertImageCommand.h"

#include <QStringList>

#include "app/cmdtargets/PictureFileImport.h"
#include "app/view/DornelView.h"
#include "app/view/ViewPasteTarget.h"
#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardManager.h"

void InsertImageCommand::Execute(const CPoint& point)
{
    DornelView* view = GetActiveView();
    DornelDoc* document = GetActiveDocument();
    if (!view || !document)
        return;
    const std::unique_ptr<PictureImportDlg> dialog = PictureFileImport::MakeDialog(true);
    const PictureFileImport import(document, view->GetWidget());
    DWORD flags = ClipboardManager::kPastePoint;
    QStringList files;
    if (!import.Choose(*dialog, flags, files))
        return;
    ViewPasteTarget target(*view);
    import.Place(*dialog, files, &target, flags, nullptr, view->PaperToClient(point));
}
