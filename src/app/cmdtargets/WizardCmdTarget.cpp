#include "app/cmdtargets/WizardCmdTarget.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "commands/UpdateUserDetailsCmd.h"
#include "document/DornelDoc.h"
#include "model/text/fields/VisitorUserDetailsFieldGlyph.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/CView.h"
#include "settings/AppAttributesMgr.h"

IMPLEMENT_DYNCREATE(WizardCmdTarget, BaseCmdTarget)

namespace {

// Set User Details.
constexpr UINT kSetUserDetails = 35265;

} // namespace

void WizardCmdTarget::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    BaseCmdTarget::OnUpdate(sender, hint, hintObject);
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (hint != kHintTemplateReady || !document || !document->IsMadeFromTemplate() ||
        document->IsTemplateFinished())
        return;
    document->SetTemplateFinished(true);
    // The fields take the details now; this is no step of the user's.
    UpdateUserDetailsCmd(*document).Do();
    int showUserDetails = 1;
    GetAppAttributes()->Get(CString(u"Show User Details"), showUserDetails);
    // Calendars are brought to the current year by a command that is not
    // built yet; without the setting there is nothing more to do here.
    if (!showUserDetails)
        return;
    VisitorUserDetailsFieldGlyph fields;
    if (!fields.FindAny(*document))
        return;
    // Asked once the view has finished opening.
    CView* view = GetView();
    QWidget* widget = view ? view->GetWidget() : nullptr;
    if (!widget)
        return;
    QPointer<QWidget> guard(widget);
    QMetaObject::invokeMethod(
        widget,
        [guard, view] {
            if (guard)
                view->OnCmdMsg(kSetUserDetails, CN_COMMAND, nullptr, nullptr);
        },
        Qt::QueuedConnection);
}
