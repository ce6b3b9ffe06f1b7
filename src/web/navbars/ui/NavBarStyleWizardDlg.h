#pragma once

#include <memory>

#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeWizardCDialog.h"

class NavBarStyle;
class NavBarStyleDocAsset;
class QLineEdit;

// "Navigation Bar Style (Wizard-Mode)": a style's name, the type it
// belongs to, its id and its option tree, designed on the dialog's own
// copy of the style. The caller records a copy of GetStyle after OK.
class NavBarStyleWizardDlg : public ScriptNavBarOptionTreeWizardCDialog
{
public:
    enum : UINT
    {
        IDD = 20640,
        IDC_STYLE_NAME = 25647,
        IDC_STYLE_TYPE = 27140,
        IDC_STYLE_ID = 27141,
    };

    NavBarStyleWizardDlg(DornelDoc* document, const NavBarStyle* style, QWidget* parent = nullptr);
    ~NavBarStyleWizardDlg() override;

    bool Validate() override;
    NavBarStyle* GetStyle() const { return m_pStyle.get(); }
    QLineEdit* GetStyleEdit(UINT id) const;

protected:
    BOOL OnInitDialog() override;

private:
    std::unique_ptr<NavBarStyle> m_pStyle;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pType = nullptr;
    QLineEdit* m_pId = nullptr;
};

// Runs the dialog on the asset's style; on OK the designed style replaces
// it as one undoable step. True when it did.
bool DesignStyleAsset(DornelDoc* document, NavBarStyleDocAsset* asset, QWidget* parent);
