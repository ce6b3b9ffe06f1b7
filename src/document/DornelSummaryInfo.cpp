/*
 * Moves four integers between the object's fields and one section of a property set kept in a
 * named stream. Read parses the whole set and closes the stream, even after a failed parse, before
 * it looks at a value; Write fills the set before it opens the stream. The two must agree on
 * kFormatId, the property ids and each value's type, or a written value is not found again.
 */
#include "document/DornelSummaryInfo.h"

#include <QUuid>

#include "platform/common/files/VCFFStorage.h"
#include "platform/common/properties/VCPropertySet.h"
#include "platform/mfc/CFile.h"

const char16_t* const DornelSummaryInfo::kStreamName = u"DornelSummaryInfo";

namespace {

const QUuid kFormatId(0x609AF159, 0xC628, 0x42E2, 0xBA, 0x99, 0x48, 0xA7, 0xA7, 0x2A, 0x37, 0xD3);

enum PropertyId : std::uint32_t
{
    PidPages = 2,
    PidFirst = 3,
    PidFormat = 4,
    PidContinue = 5,
};

// Leaves value untouched when the id is absent or was stored under another type, so a page count
// stored as anything but VT_I4 is ignored and not converted.
void ReadInt(const VCPropertySection& section, std::uint32_t id, std::uint16_t type, int& value)
{
    if (const VCPropertyValue* stored = section.Get(id); stored && stored->type == type)
        value = static_cast<int>(stored->number);
}

} // namespace

bool DornelSummaryInfo::Read(VCFFStorage& storage)
{
    CFile* stream = storage.OpenStream(kStreamName, true);
    if (!stream)
        return false;
    VCPropertySet set;
    const bool read = set.ReadFromStream(*stream);
    storage.CloseStream(stream);
    const VCPropertySection* section = read ? set.GetSection(kFormatId) : nullptr;
    if (!section)
        return false;
    ReadInt(*section, PidPages, VT_I4, m_nPages);
    ReadInt(*section, PidFirst, VT_I4, m_nFirst);
    ReadInt(*section, PidFormat, VT_I4, m_nFormat);
    ReadInt(*section, PidContinue, VT_BOOL, m_nContinue);
    return true;
}

bool DornelSummaryInfo::Write(VCFFStorage& storage) const
{
    VCPropertySet set;
    VCPropertySection& section = set.AddSection(kFormatId);
    section.Set(PidPages, m_nPages, VT_I4);
    section.Set(PidFirst, m_nFirst, VT_I4);
    section.Set(PidFormat, m_nFormat, VT_I4);
    section.Set(PidContinue, m_nContinue, VT_BOOL);
    CFile* stream = storage.OpenStream(kStreamName, false);
    if (!stream)
        return false;
    set.WriteToStream(*stream);
    storage.CloseStream(stream);
    return true;
}
