/*
 * Stores a registration colour as the CColour part followed by a table with a version step and no
 * fields, since the class has no data members.
 */
#include "platform/gdi/colour/CRegistrationColour.h"

#include "platform/gdi/PaintRows.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CRegistrationColour, CColour, 1)

namespace {
constexpr BYTE kRegistrationPartVersion = 1;
}

const AttributeTable<CRegistrationColour>& CRegistrationColour::GetAttributeTable()
{
    using namespace Attr;
    using Self = CRegistrationColour;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CRegistrationColour), &CColour::GetAttributeTable(),
        Step<Self>(u"RegistrationPartVersion", 0, &Attr::VersionByte<Self, kRegistrationPartVersion>));
    return table;
}

void CRegistrationColour::Serialize(CArchive& ar)
{
    // Loading and storing share this order, base part before the table's part, so it fixes the
    // record's layout.
    CColour::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

} // namespace VorelGDI
