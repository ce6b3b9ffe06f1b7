/*
 * Holds one recent file's path and time and converts them to and from named properties. Reading is
 * lenient: a bad time is passed over and SetProperties still answers true.
 */
#include "settings/RecentFileItem.h"

#include <QDateTime>

#include "model/PropertyFunctions.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"

IMPLEMENT_DYNCREATE(RecentFileItem, VCObject)

namespace {

// Ticks from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 116444736000000000LL;

} // namespace

std::int64_t RecentFileItem::CurrentFileTime()
{
    // A millisecond is 10000 ticks of 100 nanoseconds, so the Unix epoch itself gives
    // 116444736000000000.
    return QDateTime::currentMSecsSinceEpoch() * 10000 + kUnixEpochTicks;
}

bool RecentFileItem::GetProperties(IClassProperty* node)
{
    node->SetValue(u"FileName", CVariant(m_strFileName));
    // The property values hold no 64-bit number; the decimal form keeps
    // every tick.
    node->SetValue(u"FileTime", CVariant(CString(QString::number(m_nFileTime))));
    return true;
}

bool RecentFileItem::SetProperties(IClassProperty* node)
{
    ReadStringValue(node, u"FileName", m_strFileName);
    CVariant time;
    if (node->GetValue(u"FileTime", time)) {
        CString text;
        if (time.ToString(text)) {
            bool ok = false;
            const qlonglong ticks = text.ToQString().toLongLong(&ok);
            // Text that is no number, overflows 64 bits or is negative keeps the former time,
            // which is 0 in a new item.
            if (ok && ticks >= 0)
                m_nFileTime = ticks;
        }
    }
    return true;
}
