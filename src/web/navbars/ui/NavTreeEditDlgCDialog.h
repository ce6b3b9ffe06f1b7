#pragma once

#include <memory>

#include "platform/mfc/CObject.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/assets/INavBarAssetEditDlg.h"
#include "web/navbars/ui/NavTreeEditDlg.h"

// "Navigation Tree Manager": edits its own copy of a navigation tree; the
// caller takes the copy after OK.
class NavTreeEditDlgCDialog : public NavTreeEditDlg<VCResourceDialog>, public CObject, public INavBarAssetEditDlg
{
    DECLARE_DYNCREATE(NavTreeEditDlgCDialog)

public:
    enum : UINT
    {
        IDD = 20642,
    };

    // Made by name: EditAsset then gives it its document and tree.
    NavTreeEditDlgCDialog();
    NavTreeEditDlgCDialog(DornelDoc* document, const NavTree* tree, QWidget* parent = nullptr);
    ~NavTreeEditDlgCDialog() override;

    NavTree* GetNavTree() const override { return m_pTree.get(); }

    // Runs on a copy of the tree asset's tree; OK records the edit.
    bool EditAsset(DornelDoc* document, DocAsset* asset, QWidget* parent) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<NavTree> m_pTree;
};

// Edits the asset's tree in the tree dialog; OK replaces it, as one undo
// step, by the edited copy. False when cancelled, with nothing changed.
bool EditNavTreeAsset(DornelDoc* document, NavTreeDocAsset* asset, QWidget* parent);
