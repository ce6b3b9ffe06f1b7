/*
 * Keeps a copy of a decoration for a style, stores it and shows its name in an editor cell. The
 * static functions supply the decoration-specific steps for the owned-value template, and the
 * traits reuse two of them, so the attribute table copies and compares by the same rules as the
 * attribute. The command comes from a maker registered in ObStyleAttCommandMakers.
 */
#include "model/styles/ObStyleAtt_Decoration.h"

#include <QPainter>

#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/styles/ObStyleCellPainting.h"
#include "model/styles/StyleAttributeRows.h"

IMPLEMENT_SERIAL(ObStyleAtt_Decoration, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

namespace {

struct DecorationTraits
{
    static bool Equal(const DecorationObject& a, const DecorationObject& b)
    {
        return ObStyleAtt_Decoration::SameValue(a, b);
    }
    // The caller owns the new object.
    static DecorationObject* Clone(const DecorationObject& value)
    {
        return ObStyleAtt_Decoration::CopyValue(&value);
    }
    // Without a picture: decorations of one picture share the picture object.
    static DecorationObject* Other(int seed)
    {
        auto* decoration = new DecorationObject;
        // The weight varies with the seed, so different seeds give unequal weights: seed 0 gives
        // 2000 and seed 1 gives 3000.
        decoration->SetWeight(1000 * (2 + seed));
        return decoration;
    }
};

} // namespace

const AttributeTable<ObStyleAtt_Decoration>& ObStyleAtt_Decoration::GetAttributeTable()
{
    using Value = StyleRows::ArchivedObject<DecorationObject, DecorationTraits>;
    static const AttributeTable<ObStyleAtt_Decoration> table(
        RUNTIME_CLASS(ObStyleAtt_Decoration), &ObStyleAtt::GetAttributeTable(),
        Attr::Field<ObStyleAtt_Decoration>(&ObStyleAtt_Decoration::m_pValue, kValueKey, Value{}, nullptr,
                                           Attr::Stored));
    return table;
}

ObStyleAtt_Decoration::ObStyleAtt_Decoration() : ObStyleAttOwnedValue(ObStyleKind::Decoration)
{
}

ObStyleAtt_Decoration::ObStyleAtt_Decoration(const DecorationObject* value, int kindId)
    : ObStyleAttOwnedValue(value, kindId)
{
}

ObStyleAtt_Decoration::~ObStyleAtt_Decoration() = default;

DecorationObject* ObStyleAtt_Decoration::CopyValue(const DecorationObject* value)
{
    return value ? new DecorationObject(*value) : nullptr;
}

// A decoration without tiles is not usable, even though DrawValue still shows its name.
bool ObStyleAtt_Decoration::IsUsable(const DecorationObject* value)
{
    return value && value->HasTiles();
}

bool ObStyleAtt_Decoration::SameValue(const DecorationObject& a, const DecorationObject& b)
{
    return const_cast<DecorationObject&>(a).IsSameDecoration(b);
}

// Null when no decoration maker is registered.
SelectionCmd* ObStyleAtt_Decoration::MakeCommand(const DecorationObject* value)
{
    const auto make = ObStyleAttCommandMakers::Get().decoration;
    return make ? make(value) : nullptr;
}

void ObStyleAtt_Decoration::DrawValue(QPainter& dc, const CRect& cell) const
{
    CRect swatch;
    CRect text;
    if (!DrawSwatchCell(dc, cell, 1, swatch, text))
        return;
    // Tests for the value itself, not IsUsable, so only an attribute with no decoration at all
    // reads as none.
    if (!m_pValue) {
        DrawNoneValue(dc, swatch, text);
        return;
    }
    dc.fillRect(ObStyleCellPainting::ToQRect(swatch), Qt::white);
    const CString name = m_pValue->GetDisplayName();
    // An empty name would leave the cell looking blank, hence the fallback text.
    DrawCellText(name.IsEmpty() ? CString(u"Unnamed") : name, dc, text, false);
}
