/*
 * Adds, moves or deletes one guide in one of a layer's guide lists. Do and Redo are the same step,
 * which notes what it really changed, and Undo reads those notes to reverse no more than that. A
 * command without a layer does nothing; otherwise the views are told after each step, even when no
 * guide changed.
 */
#include "commands/pages/GuideCmd.h"

#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_MOVE_GUIDE = 3833;
constexpr UINT IDS_ADD_GUIDE = 1086;
constexpr UINT IDS_DELETE_GUIDE = 1933;
constexpr LONG kHintGuidesChanged = 75;

} // namespace

GuideCmd::GuideCmd(int operation, int index, int newPosition, int oldPosition, int kind, Layer* layer)
    : m_nOperation(operation), m_nIndex(index), m_nNewPosition(newPosition), m_nOldPosition(oldPosition),
      m_nKind(kind), m_pLayer(layer)
{
}

GuideCmd::~GuideCmd() = default;

CString GuideCmd::GetDescription(int) const
{
    switch (m_nOperation) {
    case Move:
        return LoadResString(IDS_MOVE_GUIDE);
    case Add:
        return LoadResString(IDS_ADD_GUIDE);
    case Delete:
        return LoadResString(IDS_DELETE_GUIDE);
    default:
        return CString();
    }
}

void GuideCmd::Do()
{
    Redo();
}

void GuideCmd::Redo()
{
    if (!m_pLayer)
        return;
    Guides& guides = m_pLayer->GetGuides(m_nKind);
    switch (m_nOperation) {
    case Move:
        if (guides.GetPosition(m_nIndex, m_nOldPosition))
            guides.MoveGuide(m_nIndex, m_nNewPosition);
        break;
    case Add: {
        int existing = 0;
        // With a guide already at 500, adding one at 500 leaves m_bAdded false, and Undo then
        // keeps the guide that was there.
        m_bAdded = !guides.FindGuide(m_nNewPosition, existing);
        if (m_bAdded)
            guides.AddGuide(m_nNewPosition);
        break;
    }
    case Delete:
        if (guides.GetPosition(m_nIndex, m_nOldPosition)) {
            // Visibility has to be read before the guide is removed, as the index names another
            // guide or none afterwards.
            m_bOldVisible = guides.IsVisibleAt(m_nIndex);
            m_bRemoved = true;
            guides.RemoveGuide(m_nIndex);
        }
        break;
    default:
        break;
    }
    SendGuidesChanged();
}

void GuideCmd::Undo()
{
    if (!m_pLayer)
        return;
    Guides& guides = m_pLayer->GetGuides(m_nKind);
    switch (m_nOperation) {
    case Move:
        // The guide is found by its old index, which relies on the move not having changed its
        // place in the list.
        guides.MoveGuide(m_nIndex, m_nOldPosition);
        break;
    case Add:
        if (m_bAdded) {
            m_bAdded = false;
            // Removed by position, because the command does not keep the index at which the guide
            // was added.
            guides.RemoveGuideAtPosition(m_nNewPosition);
        }
        break;
    case Delete:
        if (m_bRemoved) {
            m_bRemoved = false;
            guides.InsertGuide(m_nIndex, m_nOldPosition, m_bOldVisible);
        }
        break;
    default:
        break;
    }
    SendGuidesChanged();
}

// The callers have checked that the layer is not null.
void GuideCmd::SendGuidesChanged()
{
    if (IDornelDoc* document = m_pLayer->GetDocument())
        document->UpdateAllViews(nullptr, kHintGuidesChanged, nullptr);
}
