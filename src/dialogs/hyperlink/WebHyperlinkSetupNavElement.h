/*
 * Declares the page that keeps a navigation step as an index into a fixed list of actions,
 * together with the absolute-address flag. Both values are plain members, usable before the
 * controls exist; the control pointers stay null until OnInitPage.
 */
#pragma once

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"

class QCheckBox;
class QComboBox;

// A page relative to the linking one: up, down, previous, next or back.
class WebHyperlinkSetupNavElement : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20573,
        IDC_ACTION = 25660,
        IDC_ABSOLUTE = 24377,
    };

    WebHyperlinkSetupNavElement(DornelDoc* document, WebHyperlinkSetup* dialog, bool formAction);

    void LoadLink(const Hyperlink* link) override;
    void LoadTextLink(const Story::CHyperLinkAtt* attribute) override;
    void StoreLink(Hyperlink* link) override { UpdateLink(link); }
    void UpdateLink(Hyperlink* link) override;
    void StoreTextLink(HyperLinkAttProxy* attribute) override;
    void GetLinkDescription(CString& text) override;
    int GetLinkType() override { return 9; }
    bool Validate() override;

    static QString ActionText(int index);

    // Index into the action list, 0 to 4 once Validate has read the combo box; a loaded value is
    // clamped only for display.
    int m_nNavAction = 0;
    bool m_bExportAbsolute = false;

    QComboBox* GetActionList() const { return m_pAction; }
    QCheckBox* GetAbsoluteBox() const { return m_pAbsolute; }

protected:
    void OnInitPage() override;

private:
    // True fixes the absolute flag on when the controls are built.
    bool m_bFormAction;
    QComboBox* m_pAction = nullptr;
    QCheckBox* m_pAbsolute = nullptr;
};
