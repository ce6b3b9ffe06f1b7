/*
 * Sets the colour mapping of a single selected picture and keeps the former one for undo. The
 * command owns clones of both mappers, the new one made by the constructor and the old one
 * captured in Do. Redo and Undo each pass one of them to Give, which makes the change between two
 * rounds of view updates.
 */
#include "commands/styles/ColourMapperCmd.h"

#include "commands/SelectionHints.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColourMapper.h"

IMPLEMENT_DYNAMIC(ColourMapperCmd, SelectionCmd)

namespace {
constexpr UINT IDS_APPLY_COLOR_MAPPING = 1555;
constexpr LONG kHintPreviews = 39;

std::unique_ptr<VorelGDI::CColourMapper> CloneOf(const VorelGDI::CColourMapper* mapper)
{
    return std::unique_ptr<VorelGDI::CColourMapper>(mapper ? mapper->Clone() : nullptr);
}
} // namespace

ColourMapperCmd::ColourMapperCmd(const VorelGDI::CColourMapper* mapper) : m_pMapper(CloneOf(mapper))
{
}

ColourMapperCmd::~ColourMapperCmd() = default;

CString ColourMapperCmd::GetDescription(int) const
{
    return LoadResString(IDS_APPLY_COLOR_MAPPING);
}

PictureObject* ColourMapperCmd::GetMappedPicture() const
{
    DrawObject* object = GetSingleObject();
    // The cast below is unchecked, so it may only follow a successful test for one of these two
    // types.
    if (dynamic_cast<MetaFileObject*>(object) || dynamic_cast<SMetaFileObject*>(object))
        return static_cast<PictureObject*>(object);
    return nullptr;
}

void ColourMapperCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    // Has to come before Redo, which replaces the mapper. A picture without a mapping leaves null
    // here, and Undo then removes the mapping.
    if (PictureObject* picture = GetMappedPicture())
        m_pOldMapper = CloneOf(picture->GetColourMapper());
    Redo();
}

void ColourMapperCmd::Give(const VorelGDI::CColourMapper* mapper)
{
    if (!GetSelection())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    if (PictureObject* picture = GetMappedPicture())
        picture->SetColourMapper(mapper);
    UpdateViews(kHintPreviews);
    UpdateViews(SelectionHint::AfterChange);
}

void ColourMapperCmd::Redo()
{
    Give(m_pMapper.get());
}

void ColourMapperCmd::Undo()
{
    Give(m_pOldMapper.get());
}
