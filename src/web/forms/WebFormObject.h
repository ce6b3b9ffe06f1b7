#pragma once

#include <memory>

#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/merge/InnerSpread.h"
#include "model/resources/ResourceOutputPair.h"
#include "platform/kernel/EnumName.h"

class ECommActionInfo;
class Hyperlink;

// How a form is submitted; stored by name in the property form and by
// number in the archive.
enum class WebFormSubmitType : int
{
    None = 0,
    Email = 1,
    ScriptFile = 2,
    RemoteScript = 3,
    WebResources = 4,
};

template <> struct Kernel::EnumTraits<WebFormSubmitType>
{
    static constexpr EnumName c_names[] = {{0, u"None"},
                                           {1, u"Email"},
                                           {2, u"ScriptFile"},
                                           {3, u"RemoteScript"},
                                           {4, u"WebResources"}};
};

// A web form on the page: an inner spread holding the form's controls and
// labels, with what the published form element needs: its name, how and
// where it is submitted, the hidden values and the page the form service
// shows afterwards. The form's redirect link is its one indexed link.
//
// Stored forms: docs/formats.md "Web forms".
class WebFormObject : public InnerSpread
{
    DECLARE_SERIAL(WebFormObject)

public:
    enum : UINT
    {
        IdsDescription = 1991,
        IdsExportPrefix = 3320,
        IdsValidationFunction = 6801,
    };
    // The code items of the validation script.
    static constexpr int kValidationStepsPlacement = 7472;
    static constexpr int kValidationEndPlacement = 7473;

    WebFormObject();
    ~WebFormObject() override;

    const CString& GetFormName() const { return m_strName; }
    void SetFormName(const CString& name) { m_strName = name; }
    WebFormSubmitType GetSubmitType() const { return m_SubmitType; }
    void SetSubmitType(WebFormSubmitType type) { m_SubmitType = type; }
    const CString& GetAction() const { return m_strAction; }
    void SetAction(const CString& action) { m_strAction = action; }
    const CString& GetEncoding() const { return m_strEncoding; }
    void SetEncoding(const CString& encoding) { m_strEncoding = encoding; }
    int GetCharset() const { return m_nCharset; }
    void SetCharset(int charset) { m_nCharset = charset; }
    bool GetPost() const { return m_bPost; }
    void SetPost(bool post) { m_bPost = post; }
    bool GetUseCaptchaGateway() const { return m_bUseCaptchaGateway; }
    void SetUseCaptchaGateway(bool use) { m_bUseCaptchaGateway = use; }
    const HyperlinkTarget& GetTarget() const { return m_Target; }
    void SetTarget(const HyperlinkTarget& target) { m_Target = target; }
    const NameValueList& GetHiddenValues() const { return m_HiddenValues; }
    NameValueList& GetHiddenValues() { return m_HiddenValues; }
    void SetHiddenValues(const NameValueList& values) { m_HiddenValues.Assign(values); }
    // The value of the first hidden pair of exactly that name; empty when
    // there is none.
    CString GetHiddenValue(const CString& name) const;

    const ResourceOutputPair& GetScriptResourcePair() const { return m_ScriptResource; }
    ResourceOutputPair& GetScriptResourcePair() { return m_ScriptResource; }
    VorelGDI::DocResource* GetScriptResource() const { return m_ScriptResource.GetResource().get(); }
    void SetScriptResource(Kernel::CPtr<VorelGDI::DocResource> resource);

    // The link stays the form's; null when there is none.
    Hyperlink* GetRedirectLink() const { return m_pRedirectLink.get(); }
    // Deletes the old link first when asked, else the caller has it.
    void SetRedirectLink(Hyperlink* link, bool deleteOld);
    // Stores the link and hands back the former one, which the caller owns.
    Hyperlink* SwapRedirectLink(Hyperlink* link);
    // Only a form-service form uses its redirect link.
    bool HasRedirectLink() const;

    // A CAPTCHA control anywhere in the form.
    bool HasCaptcha() const;
    // More than one text field sends the service's confirmation.
    bool HasSeveralConfirmationFields() const;
    // A control of the form's last layer, or below it, validates.
    bool HasValidation();
    // The action is empty or only the separator of the two service forms.
    bool HasNoAction() const;
    // "validate_" and the form's HTML id.
    CString GetValidationFunctionName() const;

    // Turns the single field list of an old form-service form into the
    // plain and the CAPTCHA alternatives (the CAPTCHA one with its first
    // field replaced by the digest of that field and the service key).
    static CString ConvertLegacyServiceAction(const CString& action);
    // The service key the conversion hashes with (a setting of the
    // installation, "Misc" "FormServiceKey").
    static CString GetServiceKey();

    // An e-commerce form takes its provider's fields from the site's
    // settings here, before it is published; a plain form has none.
    virtual void ApplyECommSettings(bool ignoreSandbox) { (void)ignoreSandbox; }
    // The action record of an e-commerce form; null for a plain form.
    virtual const ECommActionInfo* FindECommAction() const { return nullptr; }

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    DrawObject* GetWebFormObject() override { return this; }
    const DrawObject* GetWebFormObject() const override { return this; }
    // The document of the spread the form lies on, not one of its own.
    IDornelDoc* GetDocument() override { return DrawObject::GetDocument(); }
    const IDornelDoc* GetDocument() const override { return DrawObject::GetDocument(); }
    CString GetDescription() const override;
    void GetAnnotationOwnerDescription(CString& text) const override;
    const CRuntimeClass* GetEditToolClass() const override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int GetIndexedHyperlinkCount() const override { return 1; }
    Hyperlink* GetIndexedHyperlink(int index) const override;
    bool SetIndexedHyperlink(int index, Hyperlink* link, bool deleteFormer) override;
    // The drawable's state and the form's settings (not its content).
    void CopyFrom(const DrawObject* other) override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // The form's own settings from the other form.
    void CopyFormSettings(const WebFormObject& other);

private:
    void RenderFrame(VorelGDI::CRenderContextStack& context);
    // A form-service form read from before redirect links: its "redirect"
    // hidden value becomes the link.
    void TakeRedirectFromHiddenValue();

    CString m_strName;
    WebFormSubmitType m_SubmitType = WebFormSubmitType::None;
    CString m_strAction;
    ResourceOutputPair m_ScriptResource;
    CString m_strEncoding;
    int m_nCharset = 0;
    bool m_bPost = true;
    bool m_bUseCaptchaGateway = false;
    HyperlinkTarget m_Target;
    NameValueList m_HiddenValues;
    std::unique_ptr<Hyperlink> m_pRedirectLink;
};
