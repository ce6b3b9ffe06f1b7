#pragma once

#include <memory>

#include "dialogs/hyperlink/WebHyperlinkSetupControl.h"
#include "model/HyperlinkTarget.h"

class HyperlinkTargetControls;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class WebTree;
class WebTreeExternalLink;

// The panel of an offsite link of the site structure: its menu name, its
// target and its navigation settings.
class WebHyperlinkSetupOffsiteControls : public WebHyperlinkSetupControl
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20575,
        IDC_MENU_NAME = 24808,
        IDC_TARGET_TYPE = 27022,
        IDC_TARGET_NAME = 27019,
        IDC_IN_NAVIGATION = 24385,
        IDC_SEPARATORS_LABEL = 26635,
        IDC_SEPARATOR_BEFORE = 27405,
        IDC_SEPARATOR_AFTER = 27404,
        IDC_DESCRIPTION_LABEL = 26636,
        IDC_DESCRIPTION = 27792,
        IDS_NEED_MENU_NAME = 6615,
    };

    WebHyperlinkSetupOffsiteControls(DornelDoc* document, WebHyperlinkSetup* dialog);
    ~WebHyperlinkSetupOffsiteControls() override;

    void UpdateEnabling(bool enable) override;
    bool Validate() override;
    void LoadLink(const Hyperlink* link) override;
    void StoreLink(Hyperlink* link, bool targetAllowed) override { UpdateLink(link, targetAllowed); }
    void UpdateLink(Hyperlink* link, bool targetAllowed) override;

    const CString& GetMenuName() const { return m_strMenuName; }
    void SetMenuName(const CString& name) { m_strMenuName = name; }
    void SetNavigation(bool include, bool before, bool after, const CString& description);

    CString m_strMenuName;
    HyperlinkTarget m_Target{HyperlinkTarget::Default};
    bool m_bInNavigation = true;
    bool m_bSeparatorBefore = false;
    bool m_bSeparatorAfter = false;
    CString m_strDescription;

    QLineEdit* GetMenuNameEdit() const { return m_pMenuName; }
    QCheckBox* GetNavigationBox() const { return m_pInNavigation; }

protected:
    void OnInitPanel() override;

private:
    void RefreshNavigation();

    std::unique_ptr<HyperlinkTargetControls> m_pTargetPicker;
    QLineEdit* m_pMenuName = nullptr;
    QComboBox* m_pTargetType = nullptr;
    QComboBox* m_pTargetName = nullptr;
    QCheckBox* m_pInNavigation = nullptr;
    QLabel* m_pSeparatorsLabel = nullptr;
    QCheckBox* m_pBefore = nullptr;
    QCheckBox* m_pAfter = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;
    QPlainTextEdit* m_pDescription = nullptr;
};

// Edits an offsite link of the site structure with the hyperlink dialog
// and, on OK, changes it as one undoable step; false on Cancel.
bool EditOffsiteLink(DornelDoc* document, WebTreeExternalLink* link, QWidget* parent = nullptr);

// Asks for a new offsite link with the hyperlink dialog and, on OK, puts
// it into the site tree after the node (first without one), or as the
// node's last child, as one undoable step; the new node, or null on Cancel.
WebTreeExternalLink* InsertOffsiteLink(DornelDoc* document, WebTree* after, QWidget* parent = nullptr,
                                       bool asChild = false);
