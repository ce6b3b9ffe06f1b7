/*
 * Turns the transfer type and protocol of an account into text and back through two constant
 * tables. The getters look a value up by its enum, the setters by its name without regard to case.
 * Both directions fall back to Auto or FTP.
 */
#include "platform/inet/CFTPInfo.h"

namespace {

struct TransferTypeName
{
    CFTPInfo::TransferType type;
    const char16_t* name;
};

// The first row must stay Auto: the getter returns it for a value the table does not hold.
constexpr TransferTypeName kTransferTypeNames[] = {
    {CFTPInfo::Auto, u"Auto"},
    {CFTPInfo::Binary, u"Binary"},
    {CFTPInfo::Ascii, u"ASCII"},
};

struct ProtocolName
{
    CFTPInfo::Protocol protocol;
    const char16_t* name;
    const char16_t* scheme;
};

constexpr ProtocolName kProtocolNames[] = {
    {CFTPInfo::Ftp, u"FTP", u"ftp"},
    {CFTPInfo::Ftps, u"FTPS", u"ftps"},
    {CFTPInfo::Sftp, u"SFTP", u"sftp"},
};

// Falls back to the first row, FTP, so the reference is valid for any value.
const ProtocolName& ProtocolEntry(CFTPInfo::Protocol protocol)
{
    for (const ProtocolName& entry : kProtocolNames)
        if (entry.protocol == protocol)
            return entry;
    return kProtocolNames[0];
}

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
    // Set before the search, so an unknown text does not leave the old type: "ascii" gives Ascii,
    // "text" gives Auto.
    m_nTransferType = Auto;
    for (const TransferTypeName& entry : kTransferTypeNames)
        if (text.CompareNoCase(CString(entry.name)) == 0)
            m_nTransferType = entry.type;
}

CString CFTPInfo::GetProtocolAsString() const
{
    return CString(ProtocolEntry(m_nProtocol).name);
}

CString CFTPInfo::GetProtocolScheme() const
{
    return CString(ProtocolEntry(m_nProtocol).scheme);
}

void CFTPInfo::SetProtocolFromString(const CString& text)
{
    m_nProtocol = Ftp;
    for (const ProtocolName& entry : kProtocolNames)
        if (text.CompareNoCase(CString(entry.name)) == 0)
            m_nProtocol = entry.protocol;
}
