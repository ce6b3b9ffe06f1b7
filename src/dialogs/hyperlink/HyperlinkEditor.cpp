#include "dialogs/hyperlink/HyperlinkEditor.h"

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/HyperlinkCmd.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupOffsiteControls.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/PictureFieldObject.h"
#include "model/pictures/PictureObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"

bool HyperlinkEditor::EditHyperlink(IDornelView* view, bool textOnly, QWidget* parent)
{
    Selection* selection = view ? view->GetSelection() : nullptr;
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    if (!m_pDocument || !object || !object->CanHaveHyperlink())
        return false;
    WebHyperlinkSetup dialog(m_pDocument, dynamic_cast<Spread*>(object->GetSpread()), 0, parent);
    if (!textOnly) {
        // A picture may link to its own full-size picture.
        DrawObject* picture = object->GetContentObject() ? object->GetContentObject() : object;
        auto* pictureObject = dynamic_cast<PictureObject*>(picture);
        VorelGDI::DocResource* resource = pictureObject ? pictureObject->GetResource() : nullptr;
        if (resource)
            dialog.AddImagePage(resource->GetFileName());
        else if (dynamic_cast<PictureFieldObject*>(picture))
            dialog.AddImagePage();
    }
    const Hyperlink* current = object->GetHyperlink();
    dialog.SetSourcePage(object, current ? current->GetType() : 0);
    dialog.SetHyperlink(current);
    if (dialog.DoModal() != IDOK)
        return true;
    std::unique_ptr<Hyperlink> made(dialog.CreateHyperlink());
    const bool had = current && current->GetType() != Hyperlink::NoLink;
    const UINT description = !made ? IDS_REMOVE_HYPERLINK : had ? IDS_MODIFY_HYPERLINK : IDS_INSERT_HYPERLINK;
    CmdTransaction transaction(m_pDocument, LoadResString(description));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(made.release())), selection);
    return true;
}

bool HyperlinkEditor::RemoveHyperlink(IDornelView* view)
{
    Selection* selection = view ? view->GetSelection() : nullptr;
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    if (!m_pDocument || !object || !object->CanHaveHyperlink())
        return false;
    CmdTransaction transaction(m_pDocument, LoadResString(IDS_REMOVE_HYPERLINK));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(nullptr)), selection);
    return true;
}

bool HyperlinkEditor::EditExternalLink(WebTreeExternalLink* node, QWidget* parent)
{
    return node && EditOffsiteLink(m_pDocument, node, parent);
}
