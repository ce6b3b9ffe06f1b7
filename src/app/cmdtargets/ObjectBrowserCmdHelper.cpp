/*
 * Carries out the Objects tab's deletions and overrides the factory methods through which the base
 * helper gets its layer commands and properties dialog. The commands made here are
 * ObjectBrowserCmd objects handed back as LayerCmd, so the base can use them without knowing the
 * tab.
 */
#include "app/cmdtargets/ObjectBrowserCmdHelper.h"

#include "app/dialogs/LayerPropertiesDlg.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ObjectBrowserCmd.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"

// Needs a current spread, a document and a non-empty selection; otherwise no transaction is opened
// and no empty step can arise. Layers and objects go into one command.
void ObjectBrowserCmdHelper::DeleteObjects(const Selection& selection)
{
    DornelView* view = GetView();
    DornelDoc* document = GetDocument();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    if (!spread || !document || selection.IsEmpty())
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ObjectBrowserCmd(spread, selection)));
}

Kernel::CPtr<LayerCmd> ObjectBrowserCmdHelper::MakeAddLayerCmd(Spread* spread, int position,
                                                               const LayerInfo* settings)
{
    return Kernel::CPtr<LayerCmd>(new ObjectBrowserCmd(spread, LayerCmd::AddLayer, position, settings));
}

Kernel::CPtr<LayerCmd> ObjectBrowserCmdHelper::MakeEditLayerCmd(Spread* spread, LayerInfo* live,
                                                                const LayerInfo& edited)
{
    return Kernel::CPtr<LayerCmd>(new ObjectBrowserCmd(spread, LayerCmd::EditOptions, live, edited));
}

std::unique_ptr<LayerOptionsDlg> ObjectBrowserCmdHelper::MakeOptionsDialog(DornelDoc* document,
                                                                           const std::vector<LayerInfo*>& spreadLayers,
                                                                           const std::vector<LayerInfo*>& edited)
{
    // Passes both layer lists through unchanged; only the dialog class and its caption differ
    // here.
    return std::make_unique<LayerPropertiesDlg>(document, spreadLayers, edited, LoadResString(kLayerPropertiesCaption),
                                                GetView());
}
