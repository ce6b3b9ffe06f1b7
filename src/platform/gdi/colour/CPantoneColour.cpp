/*
 * Compares ink colours and stores them, either as an archive record or through a PropertyExchange.
 * Both forms of storage are driven by the one attribute table, while IsEqual names the members
 * itself, so a new member has to be added in both places. The base class takes part in each of the
 * three operations.
 */
#include "platform/gdi/colour/CPantoneColour.h"

#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CPantoneColour, CColour, 1)

namespace {
constexpr BYTE kPantonePartVersion = 1;

// One of the ink's numbers: an int property, a word in the archive.
struct InkNumber : PaintRows::Ranged<WORD, 0, 0xFFFF>
{
    void Serialize(CArchive& ar, WORD& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
};
} // namespace

bool CPantoneColour::IsEqual(const CColour& other) const
{
    // Nothing is read through the cast until CColour::IsEqual has returned true, so keep that test
    // first in the chain.
    const auto& ink = static_cast<const CPantoneColour&>(other);
    return CColour::IsEqual(other) && m_screen == ink.m_screen && m_values[0] == ink.m_values[0] &&
           m_values[1] == ink.m_values[1] && m_values[2] == ink.m_values[2];
}

const AttributeTable<CPantoneColour>& CPantoneColour::GetAttributeTable()
{
    using namespace Attr;
    using Self = CPantoneColour;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CPantoneColour), &CColour::GetAttributeTable(),
        Step<Self>(u"PantonePartVersion", 0, &Attr::VersionByte<Self, kPantonePartVersion>),
        Accessor(&Self::ValueAt<0>, &Self::SetValueAt<0>, u"Value1", InkNumber{}, WORD(0), Stored),
        Accessor(&Self::ValueAt<1>, &Self::SetValueAt<1>, u"Value2", InkNumber{}, WORD(0), Stored),
        Accessor(&Self::ValueAt<2>, &Self::SetValueAt<2>, u"Value3", InkNumber{}, WORD(0), Stored),
        Field(&Self::m_screen, u"RGB", PaintRows::Word<0xFFFFFF>{}, DWORD(0), Stored));
    return table;
}

void CPantoneColour::Serialize(CArchive& ar)
{
    // The same two calls serve loading and storing, so their order is the record's layout.
    // Swapping them would make stored archives unreadable.
    CColour::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CPantoneColour::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CColour::ExchangeProperties(ex); });
}

} // namespace VorelGDI
