/*
 * Makes a 128-bit id, held as two 64-bit halves, and carries it between memory, text, archives and
 * property nodes. The property form is built on the text form, so AsString and FromString also
 * decide how a stored "Id" is written and which values are accepted. The archive forms bypass the
 * text and move the halves as numbers.
 */
#include "platform/common/VCCryptoID.h"

#include <QHashFunctions>
#include <QRandomGenerator>

#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {

const char16_t kIdKey[] = u"Id";

int HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

VCCryptoID VCCryptoID::GenerateId()
{
    std::uint64_t high = QRandomGenerator::system()->generate64();
    std::uint64_t low = QRandomGenerator::system()->generate64();
    // Version 4 and the RFC 4122 variant: bits 76-79 hold 4, so the upper
    // 96 bits are never all zero.
    high = (high & ~0x000000000000F000ull) | 0x0000000000004000ull;
    // The top two bits of the lower half become binary 10, so digit 17 of the text form is 8, 9, a
    // or b.
    low = (low & ~0xC000000000000000ull) | 0x8000000000000000ull;
    return VCCryptoID(high, low);
}

bool VCCryptoID::FromString(const CString& text)
{
    if (text.IsEmpty()) {
        m_high = m_low = 0;
        return true;
    }
    if (text.GetLength() != 32)
        return false;
    // The digits gather in a local array, and the members are set only after all 32 have passed,
    // so a bad digit at the end still leaves the old id in place.
    std::uint64_t parts[2] = {0, 0};
    for (int i = 0; i < 32; ++i) {
        const int digit = HexDigit(text.GetString()[i]);
        if (digit < 0)
            return false;
        // Each digit pushes the earlier ones up four bits: after "1f" the half holds 0x1f. Digits
        // 0 to 15 fill the upper half and 16 to 31 the lower.
        parts[i / 16] = (parts[i / 16] << 4) | static_cast<std::uint64_t>(digit);
    }
    m_high = parts[0];
    m_low = parts[1];
    return true;
}

CString VCCryptoID::AsString() const
{
    if (IsNull())
        return CString();
    static const char16_t digits[] = u"0123456789abcdef";
    char16_t text[32];
    for (int i = 0; i < 16; ++i) {
        text[i] = digits[(m_high >> (60 - 4 * i)) & 0xF];
        text[16 + i] = digits[(m_low >> (60 - 4 * i)) & 0xF];
    }
    return CString(text, 32);
}

void VCCryptoID::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<ULONGLONG>(m_high) << static_cast<ULONGLONG>(m_low);
        return;
    }
    ULONGLONG high = 0;
    ULONGLONG low = 0;
    ar >> high >> low;
    m_high = high;
    m_low = low;
}

void VCCryptoID::SerializeFromDWORD(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Only ids that came from the older form fit in it; a generated id
        // would be cut.
        if (m_high != 0 || m_low > 0xFFFFFFFFull)
            throw CInvalidArgException(u"a 128-bit id does not fit in the 32-bit form");
        ar << static_cast<DWORD>(m_low);
        return;
    }
    DWORD value = 0;
    ar >> value;
    // With the upper half cleared, a loaded id can be stored again in this form; a stored 0 gives
    // the null id.
    m_high = 0;
    m_low = value;
}

bool VCCryptoID::Exchange(PropertyExchange& ex)
{
    return Kernel::Props::ExchangeConverted(
        ex, kIdKey, *this, VCCryptoID(), [](const VCCryptoID& id) { return CVariant(id.AsString()); },
        [](const CVariant& stored, VCCryptoID& id) {
            CString text;
            // The type is tested first, so a stored number is refused even if it could be turned
            // into text. An empty string is accepted and gives the null id.
            return stored.GetType() == CVariant::Type::String && stored.ToString(text) && id.FromString(text);
        });
}

bool VCCryptoID::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return node && Exchange(ex);
}

bool VCCryptoID::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return node && Exchange(ex);
}

size_t qHash(const VCCryptoID& id, size_t seed) noexcept
{
    return qHashMulti(seed, id.High(), id.Low());
}
