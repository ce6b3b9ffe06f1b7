#include "model/styles/ObStyleAtt_Border.h"

#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/styles/StyleAttributeRows.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"

IMPLEMENT_SERIAL(ObStyleAtt_Border, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_Border>& ObStyleAtt_Border::GetAttributeTable()
{
    using Value = StyleRows::ArchivedObject<Border, StyleRows::BorderTraits>;
    static const AttributeTable<ObStyleAtt_Border> table(
        RUNTIME_CLASS(ObStyleAtt_Border), &ObStyleAtt::GetAttributeTable(),
        Attr::Field<ObStyleAtt_Border>(&ObStyleAtt_Border::m_pValue, kValueKey, Value{}, nullptr,
                                       Attr::Stored));
    return table;
}

ObStyleAtt_Border::ObStyleAtt_Border() : ObStyleAttOwnedValue(ObStyleKind::Border)
{
}

ObStyleAtt_Border::ObStyleAtt_Border(const Border* value, int kindId) : ObStyleAttOwnedValue(value, kindId)
{
}

ObStyleAtt_Border::~ObStyleAtt_Border() = default;

Border* ObStyleAtt_Border::CopyValue(const Border* value)
{
    return value ? value->Clone() : nullptr;
}

bool ObStyleAtt_Border::IsUsable(const Border* value)
{
    return value && (value->GetCornerPicture() || value->GetSidePicture());
}

bool ObStyleAtt_Border::SameValue(const Border& a, const Border& b)
{
    return a.IsEqual(b);
}

SelectionCmd* ObStyleAtt_Border::MakeCommand(const Border* value)
{
    const auto make = ObStyleAttCommandMakers::Get().border;
    return make ? make(value) : nullptr;
}

namespace {
bool HasContent(const VorelGDI::CGDIMetafile* picture)
{
    return picture && picture->HasContent();
}
} // namespace

bool ObStyleAtt_Border::ShowsBothPieces() const
{
    return HasContent(m_pValue->GetSidePicture()) && HasContent(m_pValue->GetCornerPicture()) &&
           m_pValue->GetSideName() != m_pValue->GetCornerName();
}

ObStyleValueSwatch ObStyleAtt_Border::GetValueSwatch() const
{
    ObStyleValueSwatch swatch{ObStyleValueSwatch::Fill, nullptr};
    if (!IsUsable())
        return swatch;
    swatch.kind = ObStyleValueSwatch::Pictures;
    if (ShowsBothPieces())
        swatch.pictures = {m_pValue->GetSidePicture(), m_pValue->GetCornerPicture()};
    else
        swatch.pictures = {HasContent(m_pValue->GetSidePicture()) ? m_pValue->GetSidePicture()
                                                                  : m_pValue->GetCornerPicture()};
    return swatch;
}

CString ObStyleAtt_Border::GetValueCellText() const
{
    if (!IsUsable())
        return CString(u"None");
    if (ShowsBothPieces())
        return m_pValue->GetSideName() + u", " + m_pValue->GetCornerName();
    return HasContent(m_pValue->GetSidePicture()) ? m_pValue->GetSideName() : m_pValue->GetCornerName();
}
