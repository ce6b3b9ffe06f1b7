/*
 * Checks that the asset is a navigation-bar style, passes it to DesignStyleAsset and refreshes the
 * document's generated objects when the design was accepted.
 */
#include "web/navbars/ui/NavBarStyleWizardEditor.h"

#include "document/DornelDoc.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/ui/NavBarStyleWizardDlg.h"

IMPLEMENT_DYNCREATE(NavBarStyleWizardEditor, CObject)

bool NavBarStyleWizardEditor::EditAsset(DornelDoc* document, DocAsset* asset, QWidget* parent)
{
    auto* style = dynamic_cast<NavBarStyleDocAsset*>(asset);
    if (!document || !style || !DesignStyleAsset(document, style, parent))
        return false;
    // The transaction inside DesignStyleAsset has ended by now; a cancelled design returned above.
    if (GeneratedObjectUpdateMgr* generated = document->GetGeneratedObjectUpdateMgr())
        generated->RefreshGeneratedObjects();
    return true;
}
