/*
 * Collects new values for a form in its setters, each marking its group with a flag bit, and
 * exchanges the marked groups with the form in Do. After a run the members hold the form's former
 * values, so the next run restores them. Members of an unmarked group are not applied, and the
 * form's bounds are invalidated after each run.
 */
#include "web/forms/EditWebFormCmd.h"

#include <utility>

#include "model/Hyperlink.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"

EditWebFormCmd::EditWebFormCmd(WebFormObject& form) : m_Form(form)
{
}

EditWebFormCmd::~EditWebFormCmd() = default;

void EditWebFormCmd::SetSettings(const CString& name, WebFormSubmitType type, const CString& action,
                                 Kernel::CPtr<VorelGDI::DocResource> scriptResource, const WebOutputFile* outputFile,
                                 const CString& encoding, int charset, bool post, bool useCaptchaGateway,
                                 const HyperlinkTarget& target, Hyperlink* redirectLink)
{
    m_nFlags |= ChangeSettings;
    m_strName = name;
    m_SubmitType = type;
    m_strAction = action;
    m_ScriptResource.SetResource(std::move(scriptResource));
    // With no output file given, the pair keeps the one it already has.
    if (outputFile)
        m_ScriptResource.SetOutputFile(*outputFile);
    m_strEncoding = encoding;
    m_nCharset = charset;
    m_bPost = post;
    m_bUseCaptchaGateway = useCaptchaGateway;
    m_Target = target;
    m_pRedirectLink.reset(redirectLink);
}

void EditWebFormCmd::SetHiddenValues(const NameValueList& values)
{
    m_nFlags |= ChangeHiddenValues;
    m_pHiddenValues = std::make_unique<NameValueList>(values);
}

// Shares m_SubmitType with SetSettings, so a command uses one of the two: with both flags set, Do
// would exchange the type twice and the form would end with its old one.
void EditWebFormCmd::SetSubmitType(int type)
{
    m_nFlags |= ChangeSubmitType;
    m_SubmitType = static_cast<WebFormSubmitType>(type);
}

// The same holds for m_bUseCaptchaGateway, which SetSettings fills too.
void EditWebFormCmd::SetUseCaptchaGateway(bool use)
{
    m_nFlags |= ChangeCaptchaGateway;
    m_bUseCaptchaGateway = use;
}

CString EditWebFormCmd::GetDescription(int) const
{
    return LoadResString(IdsDescription);
}

void EditWebFormCmd::Do()
{
    if (m_nFlags & ChangeSettings) {
        CString name = m_Form.GetFormName();
        m_Form.SetFormName(m_strName);
        m_strName = name;
        const WebFormSubmitType type = m_Form.GetSubmitType();
        m_Form.SetSubmitType(m_SubmitType);
        m_SubmitType = type;
        CString action = m_Form.GetAction();
        m_Form.SetAction(m_strAction);
        m_strAction = action;
        const ResourceOutputPair resource(m_Form.GetScriptResourcePair());
        m_Form.GetScriptResourcePair() = m_ScriptResource;
        m_ScriptResource = resource;
        CString encoding = m_Form.GetEncoding();
        m_Form.SetEncoding(m_strEncoding);
        m_strEncoding = encoding;
        const int charset = m_Form.GetCharset();
        m_Form.SetCharset(m_nCharset);
        m_nCharset = charset;
        const bool post = m_Form.GetPost();
        m_Form.SetPost(m_bPost);
        m_bPost = post;
        const bool gateway = m_Form.GetUseCaptchaGateway();
        m_Form.SetUseCaptchaGateway(m_bUseCaptchaGateway);
        m_bUseCaptchaGateway = gateway;
        const HyperlinkTarget target(m_Form.GetTarget());
        m_Form.SetTarget(m_Target);
        m_Target = target;
        // release gives the command's link to the form and reset takes the form's former link in
        // return, so each link keeps a single owner; null on either side means no link.
        m_pRedirectLink.reset(m_Form.SwapRedirectLink(m_pRedirectLink.release()));
    }
    if ((m_nFlags & ChangeHiddenValues) && m_pHiddenValues) {
        // The copy keeps the new values while the command's list is overwritten with the form's.
        const NameValueList copy(*m_pHiddenValues);
        m_pHiddenValues->Assign(m_Form.GetHiddenValues());
        m_Form.GetHiddenValues().Assign(copy);
    }
    if (m_nFlags & ChangeSubmitType) {
        const WebFormSubmitType type = m_Form.GetSubmitType();
        m_Form.SetSubmitType(m_SubmitType);
        m_SubmitType = type;
    }
    if (m_nFlags & ChangeCaptchaGateway) {
        const bool gateway = m_Form.GetUseCaptchaGateway();
        m_Form.SetUseCaptchaGateway(m_bUseCaptchaGateway);
        m_bUseCaptchaGateway = gateway;
    }
    m_Form.InvalidateBounds(0);
}
