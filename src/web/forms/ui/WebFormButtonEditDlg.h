#pragma once

#include <memory>

#include "web/forms/WebFormButtonObject.h"
#include "web/forms/ui/WebFormControlEditDlg.h"

class EditImageButtonSettingsCmd;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

// "Form Button": a push button's name, label, type and onclick code; in its
// second mode the image-button settings of any object (a picture that acts
// as a button of its form).
class WebFormButtonEditDlg : public WebFormControlEditDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD_CONTROL = 20722,
        IDD_IMAGE_BUTTON = 20734,
        IDC_LABEL = 27479,
        IDC_TYPE_LABEL = 27452,
        IDC_NORMAL = 27494,
        IDC_SUBMIT = 27527,
        IDC_RESET = 27515,
        IDC_ACTION_LABEL = 27442,
        IDC_ONCLICK_OPEN = 27443,
        IDC_ONCLICK_CLOSE = 27444,
        IDC_ONCLICK = 27438,
        IDC_ACT_AS_BUTTON = 27477,
        IDS_NORMAL_LABEL = 6742,
        IDS_SUBMIT_LABEL = 6744,
        IDS_RESET_LABEL = 6743,
    };
    static constexpr int kOnClickPlacement = 9791;

    // imageButton: the second mode.
    explicit WebFormButtonEditDlg(bool imageButton, QWidget* parent = nullptr);
    ~WebFormButtonEditDlg() override;

    void Load(const WebFormButtonObject& button);
    void LoadImageButton(const DrawObject& object);
    std::unique_ptr<WebFormButtonObject> BuildControl() const;
    // The image-button mode's result, owned by the caller.
    EditImageButtonSettingsCmd* BuildImageButtonCmd() const;

    static CString GetDefaultLabel(WebFormButtonType type);
    // The user's click on a type's radio button.
    void OnTypeChanged(WebFormButtonType type);

    QLineEdit* GetLabelEdit() const { return m_pLabel; }
    QRadioButton* GetTypeButton(WebFormButtonType type) const;
    QLineEdit* GetOnClickEdit() const { return m_pOnClick; }
    QCheckBox* GetActAsButtonBox() const { return m_pActAsButton; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateControls();
    void ShowOnClick();

    bool m_bImageButtonMode;
    const WebFormButtonObject* m_pSource = nullptr;
    const DrawObject* m_pSourceObject = nullptr;
    CString m_strLabel;
    WebFormButtonType m_Type = WebFormButtonType::Normal;
    CString m_strOnClick;
    // The code loaded from the object, shown again for a normal button.
    CString m_strLoadedOnClick;
    bool m_bActAsButton = true;

    QLineEdit* m_pLabel = nullptr;
    QLabel* m_pTypeLabel = nullptr;
    QRadioButton* m_pTypes[3] = {};
    QLabel* m_pActionLabel = nullptr;
    QLabel* m_pOnClickOpen = nullptr;
    QLabel* m_pOnClickClose = nullptr;
    QLineEdit* m_pOnClick = nullptr;
    QCheckBox* m_pActAsButton = nullptr;
};
