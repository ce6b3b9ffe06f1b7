/*
 * Rewrites selected bits in the border style of each selected object that has a border. Redo saves
 * the old style words as it goes, and Undo sets them again in the same order.
 */
#include "commands/objects/BorderEdgesCmd.h"

#include <memory>

#include "commands/SelectionHints.h"
#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(BorderEdgesCmd, SelectionCmd)

namespace {
constexpr UINT IDS_BORDER_EDGES = 1540;

void SetStyle(DrawObject& object, DWORD style)
{
    // Changes a copy and hands it over through SetBorder. The object must have a border, which
    // both callers check first.
    std::unique_ptr<Border> border(object.GetBorder()->Clone());
    border->SetStyle(style);
    object.SetBorder(border.get());
}
} // namespace

BorderEdgesCmd::BorderEdgesCmd(DWORD edgeBits, DWORD mask) : m_dwEdgeBits(edgeBits), m_dwMask(mask)
{
}

BorderEdgesCmd::~BorderEdgesCmd() = default;

CString BorderEdgesCmd::GetDescription(int) const
{
    return LoadResString(IDS_BORDER_EDGES);
}

void BorderEdgesCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    Redo();
}

void BorderEdgesCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Every run saves anew; without clearing, a second Redo would append after the old entries.
    m_SavedStyles.clear();
    for (int i = 0; i < stored->GetCount(); ++i) {
        DrawObject& object = *stored->GetAt(i);
        if (!object.GetBorder())
            continue;
        const DWORD style = object.GetBorder()->GetStyle();
        m_SavedStyles.push_back(style);
        // With style 0x1A1, mask 0x1E0 and edge bits 0x60, the masked style is 0x001 and the
        // result 0x061.
        SetStyle(object, (style & ~m_dwMask) | m_dwEdgeBits);
    }
    UpdateViews(SelectionHint::AfterChange);
}

void BorderEdgesCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    std::size_t n = 0;
    for (int i = 0; i < stored->GetCount() && n < m_SavedStyles.size(); ++i) {
        DrawObject& object = *stored->GetAt(i);
        // Skips the same borderless objects as Redo, so n advances only for objects that have a
        // saved style.
        if (object.GetBorder())
            SetStyle(object, m_SavedStyles[n++]);
    }
    UpdateViews(SelectionHint::AfterChange);
}
