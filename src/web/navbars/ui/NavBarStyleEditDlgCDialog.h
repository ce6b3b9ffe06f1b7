#pragma once

#include <QRect>

#include <memory>

#include "platform/mfc/CObject.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIResizeDlgUtils.h"
#include "web/navbars/assets/INavBarAssetEditDlg.h"
#include "web/navbars/ui/NavBarStyleEditDlg.h"

// "Navigation Bar Style": edits its own copy of a style; the caller takes
// the copy after OK. Resizable; it opens where it was last closed.
class NavBarStyleEditDlgCDialog : public NavBarStyleEditDlg<VCResourceDialog>,
                                  public VUIResizeDlgUtils,
                                  public CObject,
                                  public INavBarAssetEditDlg
{
    DECLARE_DYNCREATE(NavBarStyleEditDlgCDialog)

public:
    enum : UINT
    {
        IDD = 20639,
    };

    // Made by name: EditAsset then gives it its document and style.
    NavBarStyleEditDlgCDialog();
    NavBarStyleEditDlgCDialog(DornelDoc* document, const NavBarStyle* style, QWidget* parent = nullptr);
    ~NavBarStyleEditDlgCDialog() override;

    NavBarStyle* GetStyle() const override { return m_pStyle.get(); }
    int* GetColumnWidths(bool flat) override;

    // Runs on a copy of the style asset's style; OK records the edit.
    bool EditAsset(DornelDoc* document, DocAsset* asset, QWidget* parent) override;

    // The remembered rectangle and the two column widths per layout.
    static QRect& RememberedRect();

protected:
    BOOL OnInitDialog() override;

private:
    std::unique_ptr<NavBarStyle> m_pStyle;
};

class NavBarStyleDocAsset;

// Edits the asset's style in the style dialog; OK replaces it, as one undo
// step, by the edited copy. False when cancelled, with nothing changed.
bool EditStyleAsset(DornelDoc* document, NavBarStyleDocAsset* asset, QWidget* parent);
