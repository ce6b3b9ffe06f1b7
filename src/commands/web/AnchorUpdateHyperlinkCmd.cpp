/*
 * Blanks the hyperlinks that lead to one named anchor. The two Append methods build one command
 * for each anchor found on a spread. Do walks the page spreads and then the master spreads;
 * CleanSpread collects the text and object links of each, asks Matches about the anchor links, and
 * runs a small command for each hit. Those commands are kept in two lists, which Undo and Redo
 * replay without searching again.
 */
#include "commands/web/AnchorUpdateHyperlinkCmd.h"

#include "commands/web/HyperlinkCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/HyperLinkVisitor.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "model/visitors/links/ObjectHyperlinkVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"

namespace {

constexpr UINT IDS_UPDATE_ANCHOR_LINKS = 1522;

} // namespace

AnchorUpdateHyperlinkCmd::AnchorUpdateHyperlinkCmd(DornelDoc* document, int spreadNumber, const CString& anchorName,
                                                   bool master)
    : m_nSpreadNumber(spreadNumber), m_bMaster(master), m_strAnchorName(anchorName), m_pDocument(document)
{
    // An anchor named Top on page spread 3 is compared as "3#Top". For a master only the name is
    // kept, because links name the page spread that shows the master, not the master itself.
    m_strAnchorText = master ? anchorName : CString(QString::number(spreadNumber) + u'#' + anchorName.ToQString());
}

AnchorUpdateHyperlinkCmd::~AnchorUpdateHyperlinkCmd() = default;

CString AnchorUpdateHyperlinkCmd::GetDescription(int) const
{
    return LoadResString(IDS_UPDATE_ANCHOR_LINKS);
}

void AnchorUpdateHyperlinkCmd::AppendForTextAnchors(DornelDoc* document, Spread* spread, bool master,
                                                    List& commands)
{
    GlyphAnchorVisitor glyphs;
    glyphs.VisitSpread(spread);
    for (int i = 0; i < glyphs.GetCount(); ++i) {
        const Story::CGlyphAnchor* anchor = nullptr;
        // An anchor is used only if the call succeeds and also fills in the pointer.
        if (glyphs.GetAnchor(i, anchor) && anchor)
            commands.emplace_back(
                new AnchorUpdateHyperlinkCmd(document, spread->GetSpreadNumber(), anchor->GetAnchorName(), master));
    }
}

void AnchorUpdateHyperlinkCmd::AppendForObjectAnchors(DornelDoc* document, Spread* spread, bool master,
                                                      List& commands)
{
    ObjectAnchorVisitor objects;
    objects.VisitSpread(spread);
    // Anchors without a match among the links still get a command; its Do then just leaves both
    // lists empty.
    for (DrawObject* object : objects.Anchors)
        commands.emplace_back(
            new AnchorUpdateHyperlinkCmd(document, spread->GetSpreadNumber(), object->GetAnchorName(), master));
}

bool AnchorUpdateHyperlinkCmd::Matches(const CString& linkAnchor) const
{
    // A page anchor needs the whole text to be equal, spread number included.
    if (!m_bMaster)
        return linkAnchor == m_strAnchorText;
    // For a master anchor the link is split at the first hash. "4#Top" matches when page spread 4
    // has a layer on this master and the anchor is named Top; text without a hash never matches.
    const int hash = linkAnchor.Find(u'#');
    if (hash < 0)
        return false;
    bool isNumber = false;
    // If the part before the hash is not a number, no spread is looked up and the link does not
    // match.
    const int pageSpread = linkAnchor.Left(hash).ToQString().toInt(&isNumber);
    Spread* spread = isNumber && m_pDocument ? m_pDocument->GetSpread(pageSpread) : nullptr;
    if (!spread)
        return false;
    bool onMaster = false;
    // One layer on the master is enough, so the walk stops at the first.
    for (Layer* layer = spread->GetNextLayer(); layer && !onMaster; layer = spread->GetNextLayer(layer)) {
        const Spread* master = layer->GetMasterSpread(0);
        onMaster = master && master->GetSpreadNumber() == m_nSpreadNumber;
    }
    return onMaster && linkAnchor.Mid(hash + 1) == m_strAnchorName;
}

void AnchorUpdateHyperlinkCmd::Do()
{
    if (!m_pDocument)
        return;
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i)
        if (Spread* spread = m_pDocument->GetSpread(i))
            CleanSpread(spread);
    // Objects and text on master spreads can hold links too, so they are searched in the same way.
    for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i)
        if (Spread* spread = m_pDocument->GetMasterSpread(i))
            CleanSpread(spread);
}

void AnchorUpdateHyperlinkCmd::CleanSpread(Spread* spread)
{
    HyperLinkVisitor textLinks(nullptr, 1, false, true);
    textLinks.ClearAndVisitSpread(spread);
    ObjectHyperlinkVisitor objectLinks;
    objectLinks.VisitSpread(spread);

    // One blank attribute serves all the text links of the spread, and it is made only when there
    // are some.
    Kernel::CPtr<const Story::CAtt> blank;
    if (!textLinks.links.empty())
        blank = new HyperLinkAttProxy;
    for (const TextLink& link : textLinks.links) {
        // The type is tested before the text, so a link of another kind is left alone even if its
        // string looks the same.
        if (!link.link || link.link->GetType() != Hyperlink::Anchor || !Matches(link.link->GetString()))
            continue;
        // The selection covers exactly this link's range, so the blank attribute does not reach
        // the text around it.
        Story::CSelection selection(link.start.GetLogPos(), link.end.GetLogPos());
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAtt::HyperLink, blank);
        Kernel::CPtr<Story::CCmdApplyGlyphDelta> command(new Story::CCmdApplyGlyphDelta(&delta));
        command->Do(&selection);
        m_TextLinkCmds.push_back(command);
        if (link.layout)
            link.layout->Compose(true);
    }
    for (INT_PTR i = 0; i < objectLinks.Objects.GetSize(); ++i) {
        DrawObject* object = objectLinks.Objects.GetAt(i);
        const Hyperlink* hyperlink = object ? object->GetHyperlink() : nullptr;
        if (!hyperlink || hyperlink->GetType() != Hyperlink::Anchor || !Matches(hyperlink->GetAnchorName()))
            continue;
        // Kept before it runs: its Undo knows whether the exchange was made.
        Kernel::CPtr<HyperlinkCmd> command(new HyperlinkCmd(nullptr));
        m_ObjectLinkCmds.push_back(command);
        // The command acts on a selection, so the object gets one of its own and other objects
        // keep their links.
        Selection only(m_pDocument, object);
        command->Do(&only);
    }
}

void AnchorUpdateHyperlinkCmd::Undo()
{
    // Object links and text attributes are separate data, so the two lists can be undone one after
    // the other although Do filled them spread by spread.
    for (const Kernel::CPtr<HyperlinkCmd>& command : m_ObjectLinkCmds)
        command->Undo();
    for (const Kernel::CPtr<Story::CCmdApplyGlyphDelta>& command : m_TextLinkCmds)
        command->Undo();
}

void AnchorUpdateHyperlinkCmd::Redo()
{
    // Replays the stored commands only; links made since Do are not looked for.
    for (const Kernel::CPtr<HyperlinkCmd>& command : m_ObjectLinkCmds)
        command->Redo();
    for (const Kernel::CPtr<Story::CCmdApplyGlyphDelta>& command : m_TextLinkCmds)
        command->Redo();
}
