/*
 * Reacts to one view hint by finishing a document made from a template, once per document. The
 * user fields are updated first; then one setting chooses between moving the calendars silently
 * and queueing the user details command to the view.
 */
#include "app/cmdtargets/WizardCmdTarget.h"

#include <QDate>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "commands/text/UpdateUserDetailsCmd.h"
#include "document/DornelDoc.h"
#include "model/text/fields/VisitorUserDetailsFieldGlyph.h"
#include "platform/common/strings/LocaleLanguageName.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/CView.h"
#include "settings/AppAttributesMgr.h"
#include "tables/CalendarsGetYearVisitor.h"
#include "tables/UpdateCalendarsCmd.h"

IMPLEMENT_DYNCREATE(WizardCmdTarget, BaseCmdTarget)

namespace {

// Set User Details.
constexpr UINT kSetUserDetails = 35265;

bool Setting(const char16_t* key, bool fallback)
{
    // Without a settings object the fallback is what the caller gets.
    bool value = fallback;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(key), value);
    return value;
}

} // namespace

void WizardCmdTarget::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    BaseCmdTarget::OnUpdate(sender, hint, hintObject);
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (hint != kHintTemplateReady || !document || !document->IsMadeFromTemplate() ||
        document->IsTemplateFinished())
        return;
    // Set before the commands run, so that a further hint, even one raised by them, stops at the
    // check above.
    document->SetTemplateFinished(true);
    // The fields take the details now; this is no step of the user's.
    UpdateUserDetailsCmd(*document).Do();
    if (!Setting(u"Show User Details", true)) {
        // Unasked, the design's calendars move to this year; no step of the
        // user's either.
        UpdateCalendarsCmd(document, QDate::currentDate().year(), Setting(u"Calendar Wizard Holidays", false),
                           Setting(u"Calendar Wizard Events", false), GetUserDefaultLanguageId(), false, false)
            .Redo();
        return;
    }
    VisitorUserDetailsFieldGlyph fields;
    CalendarsGetYearVisitor calendars;
    calendars.VisitDocument(document);
    // Either a user details field or a calendar is enough for the question; with neither there is
    // nothing to fill in.
    if (!fields.FindAny(*document) && calendars.GetCount() == 0)
        return;
    // Asked once the view has finished opening.
    CView* view = GetView();
    QWidget* widget = view ? view->GetWidget() : nullptr;
    if (!widget)
        return;
    QPointer<QWidget> guard(widget);
    // Queued, so the command runs from the event loop after this update has returned. The guard
    // turns null if the widget is destroyed before then, and the command is dropped.
    QMetaObject::invokeMethod(
        widget,
        [guard, view] {
            if (guard)
                view->OnCmdMsg(kSetUserDetails, CN_COMMAND, nullptr, nullptr);
        },
        Qt::QueuedConnection);
}
