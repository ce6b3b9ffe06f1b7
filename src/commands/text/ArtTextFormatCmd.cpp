/*
 * Sets an alignment on the selected artistic text object and puts the former one back. Do only
 * stores the selection and leaves the work to Redo, so a first run and a repeat take the same
 * path. Both directions go through SetAlignment, and neither does anything unless the selection is
 * a single artistic text object.
 */
#include "commands/text/ArtTextFormatCmd.h"

#include "commands/SelectionHints.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr int kDescription = 1608;
} // namespace

ArtTextFormatCmd::ArtTextFormatCmd(int verticalAlignment) : m_nVAlign(verticalAlignment) {}

ArtTextFormatCmd::~ArtTextFormatCmd() = default;

void ArtTextFormatCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

CString ArtTextFormatCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

ArtTextObject* ArtTextFormatCmd::GetSelectedArtText() const
{
    return dynamic_cast<ArtTextObject*>(GetSingleObject());
}

void ArtTextFormatCmd::SetAlignment(ArtTextObject& object, int alignment)
{
    UpdateViews(SelectionHint::BeforeChange);
    object.SetVAlign(Story::VAlign::Type(alignment));
    // Laid out again with the new alignment.
    if (Story::CLayout* layout = object.GetArtLayout())
        layout->Uncompose(true);
    object.InvalidateBounds(0);
    UpdateViews(SelectionHint::AfterChange);
}

void ArtTextFormatCmd::Redo()
{
    ArtTextObject* object = GetSelectedArtText();
    if (!object)
        return;
    // Read before SetAlignment overwrites it, and again on each Redo, since Undo has no other
    // source for the value.
    m_nOldVAlign = object->GetVAlign();
    SetAlignment(*object, m_nVAlign);
}

void ArtTextFormatCmd::Undo()
{
    if (ArtTextObject* object = GetSelectedArtText())
        SetAlignment(*object, m_nOldVAlign);
}
