/*
 * Declares the panel as a set of plain values with the widgets that display them. A caller sets
 * the public flags and loads a link before the panel is built; afterwards the dialog drives it
 * through the overridden enabling, validating and storing methods. The widgets are null until
 * OnInitPanel runs, and the values stand on their own before that.
 */
#pragma once

#include <memory>

#include "dialogs/hyperlink/WebHyperlinkSetupControl.h"
#include "model/HyperlinkTarget.h"

class HyperlinkTargetControls;
class WebPopupInfo;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The panel of the ordinary modes: target window, JavaScript popup, title,
// access key, the text style of text links and the separators of
// navigation-tree links.
class WebHyperlinkSetupBaseControls : public WebHyperlinkSetupControl
{
    Q_OBJECT

public:
    // The IDC numbers serve as both the key to a control's text and its object name, so changing
    // one affects both.
    enum : UINT
    {
        IDD = 20566,
        IDC_TYPE_LABEL = 27155,
        IDC_TARGET_TYPE = 27022,
        IDC_TARGET_NAME = 27019,
        IDC_USE_POPUP = 26113,
        IDC_POPUP_SETTINGS = 26119,
        IDC_TITLE_LABEL = 27075,
        IDC_TITLE = 27074,
        IDC_ACCESS_KEY_LABEL = 24013,
        IDC_ACCESS_KEY = 24012,
        IDC_TEXT_STYLE_LABEL = 27044,
        IDC_SCHEME_COLOURS = 24400,
        IDC_UNDERLINED = 24404,
        IDC_SEPARATORS_LABEL = 26635,
        IDC_SEPARATOR_BEFORE = 27405,
        IDC_SEPARATOR_AFTER = 27404,
        IDC_DESCRIPTION_LABEL = 26636,
        IDC_DESCRIPTION = 27792,
        IDS_TITLE_REQUIRED = 6268,
        // Used for filling and for saving the title history, so the two agree on how many entries
        // there are.
        MaxTitleHistory = 10,
    };

    WebHyperlinkSetupBaseControls(DornelDoc* document, WebHyperlinkSetup* dialog);
    ~WebHyperlinkSetupBaseControls() override;

    void UpdateEnabling(bool enable) override;
    bool Validate() override;
    void LoadTextLink(const Story::CHyperLinkAtt* attribute) override;
    void LoadLink(const Hyperlink* link) override;
    void LoadLinkWithSeparators(const HyperlinkTree* link) override;
    void StoreTextLink(HyperLinkAttProxy* attribute, bool targetAllowed) override;
    void StoreLink(Hyperlink* link, bool targetAllowed) override;
    void UpdateLink(Hyperlink* link, bool targetAllowed) override;
    void UpdateLinkWithSeparators(HyperlinkTree* link, bool targetAllowed) override;
    void RequireTitle(bool flag) override;
    bool IsTitleRequired() const override { return m_bTitleRequired; }
    // Only records the wish; the box changes at the next UpdateEnabling.
    void EnableTitle(bool flag) override { m_bTitleEnabled = flag; }
    bool IsTitleEnabled() const override { return m_bTitleEnabled; }

    // Whether a popup can be chosen now: not in mode 7, link properties on,
    // the page takes a target and the target is a new or named window.
    bool IsPopupPossible() const;
    // The popup description shown as the panel's tooltip.
    static CString DescribePopup(const WebPopupInfo& info);
    // The settings the next panel starts from.
    static WebPopupInfo& ProgramPopupDefault();

    // Set by callers after construction.
    bool m_bLinkPropertiesEnabled = true;
    // Read only by OnInitPanel, so setting it later neither hides nor shows the target controls.
    bool m_bHideTarget = false;
    // This flag and the next decide visibility in OnInitPanel and enabling in UpdateEnabling.
    // Turning one on after the panel is built enables controls that stay hidden.
    bool m_bShowTextStyle = false;
    bool m_bShowAccessKey = true;
    // Also decides whether UpdateLinkWithSeparators writes the separators and the description.
    bool m_bShowSeparators = false;

    // Never null.
    std::unique_ptr<WebPopupInfo> m_pPopupInfo;
    // Follows the check box on each click and is read once more in Validate.
    bool m_bUsePopup = false;
    bool m_bUseSchemeColours = true;
    bool m_bUnderlined = true;
    // One UTF-16 unit; 0 means no access key.
    char16_t m_cAccessKey = 0;
    bool m_bSeparatorBefore = false;
    bool m_bSeparatorAfter = false;
    CString m_strDescription;
    CString m_strTitle;
    HyperlinkTarget m_Target;

    // These getters return null before OnInitPanel. The widgets remain the panel's property.
    QCheckBox* GetUsePopupBox() const { return m_pUsePopup; }
    QPushButton* GetPopupSettingsButton() const { return m_pPopupSettings; }
    QComboBox* GetTargetTypeCombo() const { return m_pTargetType; }
    QComboBox* GetTargetNameCombo() const { return m_pTargetName; }
    QComboBox* GetTitleCombo() const { return m_pTitle; }
    QLineEdit* GetAccessKeyEdit() const { return m_pAccessKey; }

protected:
    void OnInitPanel() override;

private:
    void OnTargetTypeChanged();
    void OnUsePopupClicked();
    void OnPopupSettings();
    void RefreshPopupControls();
    void StorePopup(int& popupType, const WebPopupInfo*& info) const;

    // Looked at in Validate, where a title-only link needs a title even if this is false.
    bool m_bTitleRequired = false;
    // Starts false, so the title box stays grey until EnableTitle or RequireTitle is called.
    bool m_bTitleEnabled = false;
    // Result of the last UpdateEnabling, kept for IsPopupPossible; it counts as true until then.
    bool m_bTargetEnabled = true;
    // Works on two combos that are children of the panel. As a member it is destroyed before the
    // base class deletes the child widgets.
    std::unique_ptr<HyperlinkTargetControls> m_pTargetPicker;
    // Plain pointers from here on, because Qt deletes child widgets together with their parent.
    QLabel* m_pTypeLabel = nullptr;
    QComboBox* m_pTargetType = nullptr;
    QComboBox* m_pTargetName = nullptr;
    QCheckBox* m_pUsePopup = nullptr;
    QPushButton* m_pPopupSettings = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QComboBox* m_pTitle = nullptr;
    QLabel* m_pAccessKeyLabel = nullptr;
    QLineEdit* m_pAccessKey = nullptr;
    QLabel* m_pTextStyleLabel = nullptr;
    QCheckBox* m_pSchemeColours = nullptr;
    QCheckBox* m_pUnderlined = nullptr;
    QLabel* m_pSeparatorsLabel = nullptr;
    QCheckBox* m_pBefore = nullptr;
    QCheckBox* m_pAfter = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;
    QPlainTextEdit* m_pDescription = nullptr;
};
