#pragma once

#include "platform/mfc/CObject.h"
#include "web/navbars/assets/INavBarAssetEditDlg.h"

// The wizard-mode designer of a style asset, made by name for the lists
// that cannot include the dialog: the designed style replaces the asset's
// as one step, then the generated objects are regenerated.
class NavBarStyleWizardEditor : public CObject, public INavBarAssetEditDlg
{
    DECLARE_DYNCREATE(NavBarStyleWizardEditor)

public:
    bool EditAsset(DornelDoc* document, DocAsset* asset, QWidget* parent) override;
};
