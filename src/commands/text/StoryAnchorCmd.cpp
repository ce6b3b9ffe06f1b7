/*
 * Joins a text edit with an optional repair of the hyperlinks that point to the anchor. The
 * constructors decide which parts exist: one makes a glyph insertion, the other a text deletion,
 * and either may add the link repair. Do, Redo and Undo run whichever parts are there, with the
 * links repaired after the text changes and reverted before it is restored.
 */
#include "commands/text/StoryAnchorCmd.h"

#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/visitors/links/HyperlinkUpdateVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"

IMPLEMENT_DYNAMIC(StoryAnchorCmd, Story::CCmd)

namespace {
constexpr UINT IDS_REMOVE_ANCHOR = 1519;
constexpr UINT IDS_INSERT_ANCHOR = 1520;
constexpr UINT IDS_MODIFY_ANCHOR = 1521;

Spread* SpreadOf(DrawObject* object)
{
    // Null when there is no object or what it stands on is not a Spread; the constructors then
    // make no link repair.
    return object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
}
} // namespace

StoryAnchorCmd::StoryAnchorCmd(IDornelDoc* document, bool insert, DrawObject* object, const CString& oldName,
                               const CString& newName, const AnchorInfo& info)
    : m_nKind(insert ? Insert : Modify),
      m_pInsertGlyphs(new Story::CCmdInsertGlyphs(
          Kernel::CPtr<const Story::CGlyph>(new WebGlyphAnchor(newName, info)), !insert))
{
    Spread* spread = SpreadOf(object);
    // A newly inserted anchor has no old name that links could still carry, so the repair is made
    // for a change alone.
    if (!insert && document && spread) {
        m_pLinkRepair = std::make_unique<HyperlinkUpdateVisitor>(document);
        m_pLinkRepair->SetAnchorRenamed(spread, oldName, newName);
    }
}

StoryAnchorCmd::StoryAnchorCmd(IDornelDoc* document, DrawObject* object, const CString& name, bool removeLinks,
                               bool convertToPageLinks)
    : m_nKind(removeLinks ? RemoveClearingLinks : convertToPageLinks ? RemoveToPageLinks : Remove),
      m_pDeleteText(new Story::CCmdDeleteText)
{
    Spread* spread = SpreadOf(object);
    // With neither flag the links are left as they are.
    if ((removeLinks || convertToPageLinks) && document && spread) {
        m_pLinkRepair = std::make_unique<HyperlinkUpdateVisitor>(document);
        m_pLinkRepair->SetAnchorRemoved(spread, name, removeLinks, convertToPageLinks);
    }
}

StoryAnchorCmd::~StoryAnchorCmd() = default;

CString StoryAnchorCmd::GetDescription(int) const
{
    switch (m_nKind) {
    case Insert:
        return LoadResString(IDS_INSERT_ANCHOR);
    case Modify:
        return LoadResString(IDS_MODIFY_ANCHOR);
    case Remove:
    case RemoveClearingLinks:
    case RemoveToPageLinks:
        return LoadResString(IDS_REMOVE_ANCHOR);
    default:
        return CString();
    }
}

void StoryAnchorCmd::Do(Story::CSelection* selection)
{
    if (selection) {
        if (m_pDeleteText)
            m_pDeleteText->Do(selection);
        if (m_pInsertGlyphs)
            m_pInsertGlyphs->Do(selection);
    }
    // The first run applies the repair; Redo uses Reapply, the counterpart of Revert.
    if (m_pLinkRepair)
        m_pLinkRepair->Apply();
}

void StoryAnchorCmd::Redo()
{
    if (m_pDeleteText)
        m_pDeleteText->Redo();
    if (m_pInsertGlyphs)
        m_pInsertGlyphs->Redo();
    if (m_pLinkRepair)
        m_pLinkRepair->Reapply();
}

void StoryAnchorCmd::Undo()
{
    // The reverse order of Redo, so that the text comes back as it was.
    if (m_pLinkRepair)
        m_pLinkRepair->Revert();
    if (m_pInsertGlyphs)
        m_pInsertGlyphs->Undo();
    if (m_pDeleteText)
        m_pDeleteText->Undo();
}
