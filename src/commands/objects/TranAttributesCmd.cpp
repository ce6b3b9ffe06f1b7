/*
 * Swaps the transparency attributes of a single selected picture for new ones and back. Do stores
 * the selection, saves a copy of the old attributes and lets Redo make the change. Without a
 * single picture, Redo and Undo return before sending a hint.
 */
#include "commands/objects/TranAttributesCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/pictures/PictureObject.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(TranAttributesCmd, SelectionCmd)

namespace {
constexpr UINT IDS_TRANSPARENCY_ATTRIBUTES = 1734;
} // namespace

TranAttributesCmd::TranAttributesCmd(const VorelGDI::CTransparencyAttributes& attributes) : m_New(attributes)
{
}

TranAttributesCmd::TranAttributesCmd(int value, bool isColour)
{
    if (isColour)
        m_New.SetTransparencyColour(static_cast<DWORD>(value));
    else
        m_New.SetTransparencyIndex(value);
}

TranAttributesCmd::~TranAttributesCmd() = default;

CString TranAttributesCmd::GetDescription(int) const
{
    return LoadResString(IDS_TRANSPARENCY_ATTRIBUTES);
}

void TranAttributesCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    if (PictureObject* picture = GetSinglePicture()) {
        const VorelGDI::CTransparencyAttributes* old = picture->GetTransparencyAttributes();
        // A clone, because Redo replaces the picture's own attributes. It is taken in Do alone, so
        // a later Redo cannot overwrite it with m_New.
        m_pOld.reset(old ? old->Clone() : nullptr);
    }
    Redo();
}

void TranAttributesCmd::Redo()
{
    PictureObject* picture = GetSinglePicture();
    if (!picture)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    picture->SetTransparencyAttributes(m_New);
    UpdateViews(SelectionHint::AfterChange);
}

void TranAttributesCmd::Undo()
{
    PictureObject* picture = GetSinglePicture();
    if (!picture)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Clearing brings back the state with no attributes at all.
    if (m_pOld)
        picture->SetTransparencyAttributes(*m_pOld);
    else
        picture->ClearTransparencyAttributes();
    UpdateViews(SelectionHint::AfterChange);
}
