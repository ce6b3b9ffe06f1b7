#include "web/sitemanager/WebResourceListItemFormScript.h"

#include "commands/CmdTransaction.h"
#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemFormScript, WebResourceListItem)

WebResourceListItemFormScript::WebResourceListItemFormScript(DornelDoc* document, WebFormObject* form)
    : WebResourceListItem(document), m_pForm(form)
{
    SetEditAction(new WebEditCommandDrawObject(form));
}

VorelGDI::DocResource* WebResourceListItemFormScript::GetResource() const
{
    return m_pForm ? m_pForm->GetScriptResource() : nullptr;
}

bool WebResourceListItemFormScript::IsSameAs(const WebResourceListItem* other) const
{
    const auto* form = dynamic_cast<const WebResourceListItemFormScript*>(other);
    return IsSameBase(other) && form && form->m_pForm == m_pForm;
}

void WebResourceListItemFormScript::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(IdsUsage), m_pForm ? m_pForm->GetDescription() : CString());
}

void WebResourceListItemFormScript::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                            WebResourceVisitor& visitor)
{
    if (m_pForm && dynamic_cast<FileResource*>(resource)) {
        auto command = Kernel::CPtr<EditWebFormCmd>(new EditWebFormCmd(*m_pForm));
        const Hyperlink* redirect = m_pForm->GetRedirectLink();
        command->SetSettings(m_pForm->GetFormName(), m_pForm->GetSubmitType(), m_pForm->GetAction(),
                             Kernel::CPtr<VorelGDI::DocResource>(resource),
                             &m_pForm->GetScriptResourcePair().GetOutputFile(), m_pForm->GetEncoding(),
                             m_pForm->GetCharset(), m_pForm->GetPost(), m_pForm->GetUseCaptchaGateway(),
                             m_pForm->GetTarget(), redirect ? redirect->Clone() : nullptr);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    }
    visitor.AddRow(new WebResourceListItemFormScript(GetDocument(), m_pForm));
}

bool WebResourceListItemFormScript::IsOnSpread(const Spread* spread) const
{
    return spread && SpreadOf(m_pForm) == spread;
}

Spread* WebResourceListItemFormScript::GetSpread() const
{
    return SpreadOf(m_pForm);
}

DrawObject* WebResourceListItemFormScript::GetDisplayObject() const
{
    return m_pForm;
}
