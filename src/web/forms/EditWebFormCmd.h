#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/resources/ResourceOutputPair.h"
#include "web/forms/WebFormObject.h"

class Hyperlink;

// A form's submission settings and hidden values, as the property sheet
// edits them. Do, Undo and Redo are one exchange of the values held with
// the form's, so running it again takes the change back.
class EditWebFormCmd : public DocumentCmd
{
public:
    enum : BYTE
    {
        ChangeSettings = 1,
        ChangeHiddenValues = 2,
        ChangeSubmitType = 4,
        ChangeCaptchaGateway = 8,
    };
    enum : UINT
    {
        IdsDescription = 1587,
    };

    explicit EditWebFormCmd(WebFormObject& form);
    ~EditWebFormCmd() override;

    // The command takes the redirect link (null for none).
    void SetSettings(const CString& name, WebFormSubmitType type, const CString& action,
                     Kernel::CPtr<VorelGDI::DocResource> scriptResource, const WebOutputFile* outputFile,
                     const CString& encoding, int charset, bool post, bool useCaptchaGateway,
                     const HyperlinkTarget& target, Hyperlink* redirectLink);
    void SetHiddenValues(const NameValueList& values);
    void SetSubmitType(int type);
    void SetUseCaptchaGateway(bool use);

    BYTE GetFlags() const { return m_nFlags; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

private:
    WebFormObject& m_Form;
    BYTE m_nFlags = 0;
    CString m_strName;
    WebFormSubmitType m_SubmitType = WebFormSubmitType::None;
    CString m_strAction;
    ResourceOutputPair m_ScriptResource;
    CString m_strEncoding;
    int m_nCharset = 0;
    bool m_bPost = true;
    bool m_bUseCaptchaGateway = false;
    HyperlinkTarget m_Target;
    std::unique_ptr<Hyperlink> m_pRedirectLink;
    std::unique_ptr<NameValueList> m_pHiddenValues;
};
