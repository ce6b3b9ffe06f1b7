#include "platform/inet/CFTPInfo.h"

namespace {

struct TransferTypeName
{
    CFTPInfo::TransferType type;
    const char16_t* name;
};

constexpr TransferTypeName kTransferTypeNames[] = {
    {CFTPInfo::Auto, u"Auto"},
    {CFTPInfo::Binary, u"Binary"},
    {CFTPInfo::Ascii, u"ASCII"},
};

} // namespace

CString CFTPInfo::GetTranferTypeAsString() const
{
    for (const TransferTypeName& entry : kTransferTypeNames)
        if (entry.type == m_nTransferType)
            return CString(entry.name);
    return CString(kTransferTypeNames[0].name);
}

void CFTPInfo::SetTranferTypeFromString(const CString& text)
{
    m_nTransferType = Auto;
    for (const TransferTypeName& entry : kTransferTypeNames)
        if (text.CompareNoCase(CString(entry.name)) == 0)
            m_nTransferType = entry.type;
}
