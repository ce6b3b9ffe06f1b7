/*
 * Lets the user set up a web-service object in a modal dialog, then inserts it at its default size
 * with its corner at the drop.
 */
#include "app/quickbuilder/InsertSmartObjectCommand.h"

#include <memory>

#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "platform/mfc/DialogResults.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/ui/CWebServiceDlg.h"

void InsertSmartObjectCommand::Execute(const CPoint& point)
{
    DornelView* view = GetActiveView();
    DornelDoc* document = GetActiveDocument();
    if (!DornelApp::IsSmartObjectEnabled() || !view || !document)
        return;
    // The unique_ptr destroys the object on a cancelled dialog; release() later hands it to
    // InsertAndSelect, which deletes it if it cannot insert it.
    auto object = std::make_unique<IWebServiceObject>();
    CWebServiceDlg dialog(WebServiceKind::SmartObjectEdit, document, object.get(), nullptr, nullptr, nullptr,
                          view->GetWidget());
    if (dialog.DoModal() != IDOK)
        return;
    object->FitToRect(CRect(ToCurrentSpread(*view, point), object->GetDefaultSize()), false);
    InsertAndSelect(object.release());
}
