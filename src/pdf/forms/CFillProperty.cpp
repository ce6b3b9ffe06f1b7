/*
 * Keeps an optional fill, stores it through the attribute table and writes a solid one as option
 * text. Fills given to the constructor or SetFill are cloned, so the caller keeps its own, while
 * GetFill lends out the held one.
 */
#include "pdf/forms/CFillProperty.h"

#include <utility>

#include "pdf/forms/FormPropertyRows.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"

IMPLEMENT_SERIAL(CFillProperty, CFormProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CFillProperty>& CFillProperty::GetAttributeTable()
{
    using Self = CFillProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CFillProperty), &CFormProperty::GetAttributeTable(),
        Field(&Self::m_pFill, u"Value", FormPropertyRows::Fill{}, FormPropertyRows::FillPtr(), Attr::Stored));
    return table;
}

CFillProperty::CFillProperty(const VorelGDI::CFill* fill) : m_pFill(fill ? fill->Clone() : nullptr) {}

CFillProperty::~CFillProperty() = default;

CFillProperty& CFillProperty::operator=(const CFillProperty& other)
{
    if (this != &other)
        m_pFill = other.m_pFill;
    return *this;
}

CFormProperty* CFillProperty::Clone() const
{
    return new CFillProperty(*this);
}

namespace {
// A byte as a colour component from 0 to 1, at single precision.
QString Component(DWORD byte)
{
    // The mask lets callers pass a shifted word with higher bytes still in it. Byte 128 gives
    // 0.502, and 255 gives 1.
    return QString::asprintf("%.3g", double(float(byte & 0xFFu) / 255.0f));
}
} // namespace

// Only a solid fill is a colour option: none is no option, and other kinds
// (gradients, pictures) leave the text as it was.
void CFillProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    if (!m_pFill || m_pFill->GetKind() == VorelGDI::CFill::Kind::None) {
        out = CString();
        return;
    }
    if (m_pFill->GetKind() != VorelGDI::CFill::Kind::Solid)
        return;
    const VorelGDI::CColour& colour = static_cast<const VorelGDI::CFillSolid&>(*m_pFill).GetColour();
    if (colour.IsCMYKPreferred()) {
        // Cyan in the top byte, black in the lowest.
        const DWORD kymc = colour.GetUntintedKYMC();
        // The word 0xFF000080 gives "{ cmyk 1 0 0 0.502 }".
        out = CString(QStringLiteral("{ cmyk %1 %2 %3 %4 }")
                          .arg(Component(kymc >> 24), Component(kymc >> 16), Component(kymc >> 8), Component(kymc)));
        return;
    }
    // Red in the lowest byte.
    const DWORD rgb = colour.GetRGB();
    // The word 0x000080FF gives "{ rgb 1 0.502 0 }".
    out = CString(QStringLiteral("{ rgb %1 %2 %3 }").arg(Component(rgb), Component(rgb >> 8), Component(rgb >> 16)));
}

void CFillProperty::SetFill(const VorelGDI::CFill* fill)
{
    // The clone is made before the old fill is let go, so passing the pointer got from GetFill
    // works. Null empties the property.
    m_pFill.reset(fill ? fill->Clone() : nullptr);
}

void CFillProperty::GetFill(const VorelGDI::CFill*& out) const
{
    // Still owned here: the pointer is good only until the fill is replaced or the property
    // destroyed.
    out = m_pFill.get();
}

void CFillProperty::Serialize(CArchive& ar)
{
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CFillProperty::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

FormPropertyRows::FillPtr FormPropertyRows::Fill::Other(const FillPtr&, int seed) const
{
    // Ignores the given value and varies the first component alone: seed 1 gives 11, 20, 30. The
    // BYTE cast wraps, so seeds 256 apart give the same colour.
    return FillPtr(new VorelGDI::CFillSolid(VorelGDI::MakeColourWord(BYTE(10 + seed), 20, 30)));
}
