/*
 * Keeps a copy of a style's border and shows it in an editor cell. CopyValue, IsUsable, SameValue
 * and MakeCommand supply the border-specific steps for the owned-value template this class derives
 * from. DrawValue picks the pieces that have content, renders them into one picture and writes
 * their names beside it. Applying a border needs the maker registered in ObStyleAttCommandMakers.
 */
#include "model/styles/ObStyleAtt_Border.h"

#include <QPainter>

#include <vector>

#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/styles/ObStyleCellPainting.h"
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

// One picture object, corner or side, is enough here; whether it holds anything to draw is a
// separate test, HasContent.
bool ObStyleAtt_Border::IsUsable(const Border* value)
{
    return value && (value->GetCornerPicture() || value->GetSidePicture());
}

bool ObStyleAtt_Border::SameValue(const Border& a, const Border& b)
{
    return a.IsEqual(b);
}

// Null when no border maker is registered, so the caller gets no command.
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

// Dereferences the value, so call it only once IsUsable has passed. Two pieces of the same name
// count as one.
bool ObStyleAtt_Border::ShowsBothPieces() const
{
    return HasContent(m_pValue->GetSidePicture()) && HasContent(m_pValue->GetCornerPicture()) &&
           m_pValue->GetSideName() != m_pValue->GetCornerName();
}

void ObStyleAtt_Border::DrawValue(QPainter& dc, const CRect& cell) const
{
    using namespace ObStyleCellPainting;
    // The order matters: IsUsable keeps ShowsBothPieces away from a null value.
    const bool both = IsUsable() && ShowsBothPieces();
    CRect swatch;
    CRect text;
    if (!DrawSwatchCell(dc, cell, both ? 2 : 1, swatch, text))
        return;
    if (!IsUsable()) {
        DrawNoneValue(dc, swatch, text);
        return;
    }
    // The side piece first; alone, the side piece, else the corner piece.
    const bool side = HasContent(m_pValue->GetSidePicture());
    std::vector<const VorelGDI::CGDIMetafile*> pieces;
    if (both)
        pieces = {m_pValue->GetSidePicture(), m_pValue->GetCornerPicture()};
    else
        pieces = {side ? m_pValue->GetSidePicture() : m_pValue->GetCornerPicture()};
    // Rendered at the swatch's height, with the pieces in vector order, so the side comes before
    // the corner.
    const QImage picture = RenderPictures(pieces, swatch.Height());
    dc.fillRect(ToQRect(swatch), Qt::white);
    if (!picture.isNull())
        dc.drawImage(QPoint(swatch.left, swatch.top), picture);
    // The names follow the choice of pieces above, so text and picture agree.
    const CString name = both ? m_pValue->GetSideName() + u", " + m_pValue->GetCornerName()
                              : (side ? m_pValue->GetSideName() : m_pValue->GetCornerName());
    DrawCellText(name, dc, text, false);
}
