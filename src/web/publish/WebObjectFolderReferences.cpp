/*
 * Passes the folder references held by drawing objects and document assets to a visitor, so that a
 * folder rewrite reaches them. UpdateObject and UpdateAsset choose the handling by run-time type
 * and leave types they do not list untouched. Both share the walkers for link trees and option
 * pictures.
 */
#include "web/publish/WebObjectFolderReferences.h"

#include "document/web/WebFileDirUpdateVisitor.h"
#include "model/Hyperlink.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/site/HyperlinkTree.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "web/forms/WebFormObject.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/NavBarObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/publish/NavBarOptionPictureWalk.h"

namespace {

// Every option's pictures, published or not: a folder rewrite leaves none
// pointing at a folder that is gone.
void UpdateOptionPictures(const ScriptNavBarOptionTree* options, WebFileDirUpdateVisitor& visitor)
{
    const NavBarOptionPictureWalk walk(
        true, [&visitor](NavBarOptionPictureWalk::Kind, WebExportInfo* settings, VorelGDI::DocResource*, bool) {
            // The settings are enough for a rewrite. Null stands in for the tree item, as no row
            // is being built.
            visitor.AddExportInfoFile(settings, nullptr);
        });
    walk.Run(options);
}

} // namespace

WebObjectFolderReferences& WebObjectFolderReferences::Instance()
{
    // Made on the first call and shared by later ones; the language guarantees a single
    // initialisation even when threads race.
    static WebObjectFolderReferences references;
    return references;
}

void WebObjectFolderReferences::UpdateLinkTree(HyperlinkTree* entry, WebFileDirUpdateVisitor& visitor)
{
    // Siblings in a loop, children by recursion: long lists do not deepen
    // the stack.
    for (; entry; entry = entry->GetNextItem()) {
        // An entry comes before its children: for A with child A1 and sibling B the order is A,
        // A1, B. A null entry does nothing, which covers empty trees and ends the recursion.
        visitor.UpdateLinkFile(&entry->GetHyperlink());
        UpdateLinkTree(entry->GetFirstItem(), visitor);
    }
}

void WebObjectFolderReferences::UpdateObject(DrawObject& object, WebFileDirUpdateVisitor& visitor)
{
    // The first cast that succeeds ends the chain, so a class derived from another one tested here
    // must come before its base.
    if (auto* applet = dynamic_cast<JavaAppletObject*>(&object)) {
        visitor.UpdateOutputFile(applet->GetClassResourcePair().GetOutputFile());
    } else if (auto* rollover = dynamic_cast<RolloverObject*>(&object)) {
        // Each state has export settings of its own, so all are visited whether or not the state
        // has a picture.
        for (int state = 0; state < RolloverObject::StateCount; ++state)
            visitor.AddExportInfoFile(&rollover->GetStateExportInfo(state), nullptr);
    } else if (auto* popup = dynamic_cast<PopupRolloverObject*>(&object)) {
        // The rollover and its pop-up part keep separate settings, so both must be reported.
        visitor.AddExportInfoFile(&popup->GetImageExportInfo(), nullptr);
        visitor.AddExportInfoFile(&popup->GetPopupDrawObject().GetImageExportInfo(), nullptr);
    } else if (auto* imported = dynamic_cast<PVRolloverObject*>(&object)) {
        // One folder connection serves the rollover's files, so there is no loop over them.
        visitor.UpdateOutputFile(imported->GetDirectoryConnection());
    } else if (auto* bar = dynamic_cast<NavBarObject*>(&object)) {
        // Custom links are read from any navigation bar, option pictures just from a script one,
        // hence the second cast inside this branch.
        UpdateLinkTree(bar->GetCustomTree(), visitor);
        if (auto* script = dynamic_cast<ScriptNavBarObject*>(bar))
            UpdateOptionPictures(script->GetOptionTree(), visitor);
    } else if (auto* form = dynamic_cast<WebFormObject*>(&object)) {
        // Its redirect is its numbered link, which the rewrite reaches itself.
        visitor.UpdateOutputFile(form->GetScriptResourcePair().GetOutputFile());
    }
}

void WebObjectFolderReferences::UpdateAsset(DocAsset& asset, WebFileDirUpdateVisitor& visitor)
{
    if (auto* navigation = dynamic_cast<NavTreeDocAsset*>(&asset)) {
        // An asset may have no tree, and then there is neither an output file nor a link to
        // update.
        if (NavTree* tree = navigation->GetNavTree()) {
            visitor.UpdateOutputFile(tree->GetOutputFile());
            // The asset owns its tree and hands it out read-only.
            UpdateLinkTree(const_cast<HyperlinkTree*>(tree->GetTree()), visitor);
        }
    } else if (auto* style = dynamic_cast<NavBarStyleDocAsset*>(&asset)) {
        // A style brings option pictures but no links, so the picture walk is enough; an asset
        // without a style is skipped.
        if (NavBarStyle* options = style->GetStyle())
            UpdateOptionPictures(options->GetOptionTree(), visitor);
    }
}
