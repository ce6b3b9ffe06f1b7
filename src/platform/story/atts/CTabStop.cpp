#include "platform/story/atts/CTabStop.h"

#include <algorithm>
#include <stdexcept>

#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CAtt.h"
#include "platform/story/atts/TabStopRows.h"

namespace Story {

size_t CTabStop::GetHash() const
{
    size_t h = HashCombine(0x7AB, size_t(unsigned(position)));
    h = HashCombine(h, size_t(type));
    h = HashCombine(h, size_t(leader));
    return HashCombine(h, leaderChar);
}

bool CTabStop::IsValid() const
{
    return type >= Left && type <= Decimal && leader >= 0 && leader <= kMaxLeader;
}

void CTabStop::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(position) << BYTE(type) << BYTE(leader) << leaderChar;
        return;
    }
    LONG pos = 0;
    BYTE t = 0, lead = 0;
    WORD ch = 0;
    ar >> pos >> t >> lead >> ch;
    CTabStop read(pos, t, lead, ch);
    if (!read.IsValid())
        throw CArchiveException(CArchiveException::badIndex);
    *this = read;
}

void CTabStop::WriteProperties(IClassProperty* node) const
{
    using namespace VorelGDI::Props;
    WriteInt(node, CString(u"Position"), position, 0);
    WriteInt(node, CString(u"Type"), type, Left);
    WriteInt(node, CString(u"Leader"), leader, 0);
    WriteInt(node, CString(u"LeaderChar"), leaderChar, 0);
}

bool CTabStop::ReadProperties(IClassProperty* node)
{
    using namespace VorelGDI::Props;
    CTabStop read;
    int ch = 0;
    if (!ReadInt(node, CString(u"Position"), read.position, 0) ||
        !ReadInt(node, CString(u"Type"), read.type, Left) ||
        !ReadInt(node, CString(u"Leader"), read.leader, 0) || !ReadInt(node, CString(u"LeaderChar"), ch, 0))
        return false;
    if (ch < 0 || ch > 0xFFFF || !read.IsValid())
        return false;
    read.leaderChar = WORD(ch);
    *this = read;
    return true;
}

void TabStopRows::Insert(std::vector<CTabStop>& stops, const CTabStop& stop)
{
    if (!stop.IsValid())
        throw std::invalid_argument("tab stop type or leader out of range");
    auto it = std::lower_bound(stops.begin(), stops.end(), stop.position,
                               [](const CTabStop& s, int p) { return s.position < p; });
    if (it != stops.end() && it->position == stop.position)
        *it = stop;
    else
        stops.insert(it, stop);
}

void TabStopRows::Insert(std::vector<int>& positions, int position)
{
    auto it = std::lower_bound(positions.begin(), positions.end(), position);
    if (it == positions.end() || *it != position)
        positions.insert(it, position);
}

} // namespace Story
