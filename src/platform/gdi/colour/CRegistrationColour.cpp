#include "platform/gdi/colour/CRegistrationColour.h"

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CRegistrationColour, CColour, 1)

namespace {
constexpr BYTE kRegistrationPartVersion = 1;
}

void CRegistrationColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kRegistrationPartVersion;
        return;
    }
    BYTE version = 0;
    ar >> version;
    if (version != kRegistrationPartVersion)
        throw CArchiveException(CArchiveException::badSchema);
}

} // namespace VorelGDI
