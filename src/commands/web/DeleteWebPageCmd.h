#pragma once

#include <memory>
#include <vector>

#include "commands/web/WebPageCmd.h"
#include "model/PagePosition.h"
#include "platform/kernel/CPtr.h"

class AnchorUpdateHyperlinkCmd;
class HyperlinkUpdateVisitor;
class Spread;
class TreeConnection;

// Takes a node out of the site tree and, for a page of the document, the
// page with it. The node's children stay in the site, in their order, where
// the node stood; links to the page are repaired. A site never ends without
// a page, nor with an offsite link as its home page: a new first page is
// made then (and taken out again by Undo).
class DeleteWebPageCmd : public WebPageCmd
{
public:
    // Links to the page follow the redirect node (none: they are removed).
    DeleteWebPageCmd(DornelDoc& document, WebTree* node, WebTree* redirect, bool repairAnchors);
    ~DeleteWebPageCmd() override;

    bool MadeSubstitute() const { return m_bSubstituteMade; }
    WebTree* GetSubstituteNode() const { return m_pSubstituteNode; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    // Puts the children where the node stands, in their order.
    void PlaceChildren();
    void InsertSubstitutePage();
    // Runs one anchor command per anchor on the page.
    void RemoveAnchorLinks();

    bool m_bRepairAnchors;
    bool m_bSubstituteMade = false;
    Spread* m_pSpread = nullptr;
    WebTree* m_pSubstituteNode = nullptr;
    PagePosition m_PagePosition;
    PagePosition m_SubstitutePosition;
    std::unique_ptr<TreeConnection> m_pNodeConnection;
    std::unique_ptr<TreeConnection> m_pSubstituteConnection;
    std::unique_ptr<HyperlinkUpdateVisitor> m_pLinkUpdater;
    std::vector<WebTree*> m_Children;
    std::vector<std::unique_ptr<TreeConnection>> m_ChildConnections;
    // With repair anchors: one per anchor on the page, run by this command.
    std::vector<Kernel::CPtr<AnchorUpdateHyperlinkCmd>> m_AnchorCmds;
    // Do got past its first hint and changed the document.
    bool m_bApplied = false;
};
