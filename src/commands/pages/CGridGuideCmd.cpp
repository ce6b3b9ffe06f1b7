/*
 * Moves one layout guide along its own axis and tells the document's views. Redo and Undo both go
 * through Place, which looks the guide up afresh by page and index and does nothing if it is not
 * found.
 */
#include "commands/pages/CGridGuideCmd.h"

#include "model/IDornelDoc.h"
#include "model/Page.h"
#include "model/settings/Layout.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_MOVE_GUIDE = 3833;
constexpr LONG kHintEverything = 0;
} // namespace

CGridGuideCmd::CGridGuideCmd(IDornelDoc* document, const GuideMove& move) : m_pDocument(document), m_Move(move)
{
}

CGridGuideCmd::~CGridGuideCmd() = default;

CString CGridGuideCmd::GetDescription(int) const
{
    return LoadResString(IDS_MOVE_GUIDE);
}

bool CGridGuideCmd::Place(LONG value)
{
    Layout* layout = m_Move.page ? m_Move.page->GetLayout() : nullptr;
    CGridGuides* guide = layout ? layout->GetGridGuide(m_Move.index) : nullptr;
    if (!guide)
        return false;
    LONG& coordinate = guide->m_Column ? guide->m_XCoordinate : guide->m_YCoordinate;
    // Each call keeps the value it replaces. Moving x from 100 to 250 stores 100; Undo puts back
    // 100 and stores 250. Redo takes 250 from m_Move, not from here.
    m_nOldCoordinate = coordinate;
    coordinate = value;
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kHintEverything, nullptr);
    return true;
}

void CGridGuideCmd::Do()
{
    Redo();
}

void CGridGuideCmd::Redo()
{
    Layout* layout = m_Move.page ? m_Move.page->GetLayout() : nullptr;
    const CGridGuides* guide = layout ? layout->GetGridGuide(m_Move.index) : nullptr;
    if (guide)
        Place(guide->m_Column ? m_Move.point.x : m_Move.point.y);
}

void CGridGuideCmd::Undo()
{
    const LONG old = m_nOldCoordinate;
    Place(old);
}
