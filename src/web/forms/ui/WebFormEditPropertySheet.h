#pragma once

#include <memory>

#include "platform/ui/CPropertyPage.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/VUIPropSheet.h"
#include "web/forms/WebFormEditObject.h"

class GlyphObject;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// The text field's general page: name, initial text and the field's flags.
class WebFormEditEditDlg : public CPropertyPage, public VUIDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20728,
        IDC_NAME = 27488,
        IDC_INITIAL = 27478,
        IDC_NO_TRANSLATION = 27495,
        IDC_MAX_LENGTH = 27482,
        IDC_DISABLED = 27462,
        IDC_ACCESS_KEY = 27436,
        IDC_READ_ONLY = 27510,
        IDC_PASSWORD = 27505,
        IDC_CONFIRMATION = 27460,
        IDS_INVALID_NAME = 6280,
    };

    WebFormEditEditDlg() : CPropertyPage(IDD) { setObjectName(QStringLiteral("WebFormEditEditDlg")); }

    void Load(const WebFormEditObject& control) { m_Control.CopyFrom(&control); }
    // The page's values into the control.
    void ApplyTo(WebFormEditObject& control) const;

    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetInitialEdit() const { return m_pInitial; }
    QLineEdit* GetMaxLengthEdit() const { return m_pMaxLength; }
    QLineEdit* GetAccessKeyEdit() const { return m_pAccessKey; }

    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    bool ReadControls();

    WebFormEditObject m_Control;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pInitial = nullptr;
    QCheckBox* m_pNoTranslation = nullptr;
    QLineEdit* m_pMaxLength = nullptr;
    QCheckBox* m_pDisabled = nullptr;
    QLineEdit* m_pAccessKey = nullptr;
    QCheckBox* m_pReadOnly = nullptr;
    QCheckBox* m_pPassword = nullptr;
    QCheckBox* m_pConfirmation = nullptr;
};

// The text field's validation page: required, number (in a range) or
// e-mail address, each with its message, and custom script.
class WebFormEditValidationDlg : public CPropertyPage, public VUIDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20729,
        IDC_REQUIRED = 27490,
        IDC_REQUIRED_MSG = 27492,
        IDC_NUMBER = 27496,
        IDC_RANGE = 27499,
        IDC_FROM = 27500,
        IDC_TO = 27502,
        IDC_NUMBER_MSG = 27497,
        IDC_EMAIL = 27467,
        IDC_EMAIL_MSG = 27468,
        IDC_CODE = 31105,
    };

    WebFormEditValidationDlg() : CPropertyPage(IDD) { setObjectName(QStringLiteral("WebFormEditValidationDlg")); }

    void Load(const WebFormEditObject& control);
    const WebFormValidationInfo& GetRules() const { return m_Rules; }
    const CString& GetCustomCode() const { return m_strCode; }

    QCheckBox* GetRequiredBox() const { return m_pRequired; }
    QCheckBox* GetNumberBox() const { return m_pNumber; }
    QCheckBox* GetRangeBox() const { return m_pRange; }
    QCheckBox* GetEmailBox() const { return m_pEmail; }
    QLineEdit* GetFromEdit() const { return m_pFrom; }
    QLineEdit* GetToEdit() const { return m_pTo; }
    QLineEdit* GetRequiredMessage() const { return m_pRequiredMsg; }
    QLineEdit* GetNumberMessage() const { return m_pNumberMsg; }
    QLineEdit* GetEmailMessage() const { return m_pEmailMsg; }
    QPlainTextEdit* GetCodeEditor() const { return m_pCode; }

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateControls();

    WebFormValidationInfo m_Rules;
    CString m_strCode;
    QCheckBox* m_pRequired = nullptr;
    QLineEdit* m_pRequiredMsg = nullptr;
    QCheckBox* m_pNumber = nullptr;
    QCheckBox* m_pRange = nullptr;
    QLineEdit* m_pFrom = nullptr;
    QLineEdit* m_pTo = nullptr;
    QLineEdit* m_pNumberMsg = nullptr;
    QCheckBox* m_pEmail = nullptr;
    QLineEdit* m_pEmailMsg = nullptr;
    QPlainTextEdit* m_pCode = nullptr;
};

// "Form Edit Box Properties": the two pages over one text field, and the
// changed copy they build.
class WebFormEditPropertySheet : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 6762,
        IDS_EDIT = 2278,
    };

    explicit WebFormEditPropertySheet(QWidget* parent = nullptr);

    // The whole edit of a field on a page: the sheet (with the validation
    // page when the field lies in a form), then one undoable step of the
    // field's document. False when cancelled or the field is in none.
    static bool Edit(WebFormEditObject& control, QWidget* parent = nullptr);
    // The same for a field anchored in the text object's text: the glyph
    // takes the changed copy as one step. False when cancelled or the
    // glyph holds no text field.
    static bool EditInText(DrawObject& textObject, GlyphObject& glyph, QWidget* parent = nullptr);
    ~WebFormEditPropertySheet() override;

    void Load(const WebFormEditObject& control);
    // Adds the general page, and the validation page when asked; runs.
    INT_PTR Run(bool showValidation);
    // A new text field: the loaded one with the pages' values.
    std::unique_ptr<WebFormEditObject> BuildControl() const;

    WebFormEditEditDlg& GetGeneralPage() { return m_General; }
    WebFormEditValidationDlg& GetValidationPage() { return m_Validation; }

private:
    WebFormEditEditDlg m_General;
    WebFormEditValidationDlg m_Validation;
    std::unique_ptr<WebFormEditObject> m_pLoaded;
    bool m_bValidationShown = false;
};
