/*
 * Declares the dialog that edits a CAPTCHA's language: call Load before it is shown and
 * BuildControl after it closes with OK.
 */
#pragma once

#include <memory>

#include "platform/ui/services/VCResourceDialog.h"
#include "web/forms/WebFormCaptchaObject.h"

class QComboBox;

// "Form CAPTCHA": the language of the CAPTCHA's texts.
class WebFormCaptchaEditDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20723,
        IDC_LANGUAGE = 24314,
    };

    explicit WebFormCaptchaEditDlg(QWidget* parent = nullptr);

    void Load(const WebFormCaptchaObject& captcha);
    std::unique_ptr<WebFormCaptchaObject> BuildControl() const;

    QComboBox* GetLanguageList() const { return m_pLanguage; }
    const CString& GetLanguage() const { return m_strLanguage; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Not owned; BuildControl still reads it, so the object must live until then.
    const WebFormCaptchaObject* m_pSource = nullptr;
    CString m_strLanguage;
    // Null until OnInitDialog has run.
    QComboBox* m_pLanguage = nullptr;
};
