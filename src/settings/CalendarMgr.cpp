/*
 * Fills a list of calendar styles from the string values under one registry key, first writing a
 * built-in table there when the key is missing. GetCalendarStyles and GetOldCalendarStyles each
 * hold one static manager and call Load on every access, but Load does its work only once. The
 * virtual WriteDefaults decides which table seeds the key, so both managers share the same loading
 * code.
 */
#include "settings/CalendarMgr.h"

#include <iterator>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"

namespace {

// These string resources hold the registry key names. A changed string would leave the styles
// stored under the former name unread and start again from the defaults.
constexpr UINT kStylesKey = 4858;
constexpr UINT kOldStylesKey = 4859;

using Row = CalendarMgr::DefaultStyle;

// kind, picture, the three fonts, month, day, dates, line and background
// colours, lines. One sans face serves every built-in style.
const Row kCurrentStyles[] = {
    {u"Plain White", u"1,-,Arial,Arial,Arial,0,0,0,0,ffffff,1"},
    {u"Plain Black", u"1,-,Arial,Arial,Arial,ffffff,ffffff,ffffff,ffffff,0,1"},
    {u"Transparent", u"0,-,Arial,Arial,Arial,0,0,0,0,0,0"},
    {u"Block", u"2,block.wmf,Arial,Arial,Arial,ff0000,0,ff0000,0,0,1"},
    {u"Bubbles", u"2,Bubbles.wmf,Arial,Arial,Arial,808000,c0c0c0,0,0,ffffff,0"},
    {u"Christmas", u"2,Christmas.wmf,Arial,Arial,Arial,ffff00,ffff00,ffffff,0,008800,1"},
    {u"Color Frame", u"2,Color Frame.wmf,Arial,Arial,Arial,ffffff,ffffff,ffff,0,880000,0"},
    {u"Film", u"2,Film.wmf,Arial,Arial,Arial,ffff00,ffff00,ffffff,0,0,1"},
    {u"Flip Chart", u"2,Flip Chart.wmf,Arial,Arial,Arial,0,0,0,0,ffffff,1"},
    {u"Flowers", u"2,Flowers.wmf,Arial,Arial,Arial,ff0000,0,ff0000,0,ffaaaa,1"},
    {u"Gold Frame", u"2,Gold Frame.wmf,Arial,Arial,Arial,ff0000,0,ff0000,0,ffffff,0"},
    {u"Jigsaw", u"2,Jigsaw.wmf,Arial,Arial,Arial,0,0,0,0,ffffff,0"},
    {u"Note", u"2,Note.wmf,Arial,Arial,Arial,8000,8000,0,0,ffffff,0"},
    {u"Post-it", u"2,Post-it.wmf,Arial,Arial,Arial,ff0000,0,ff0000,0,ffff88,1"},
    {u"Rain", u"2,Rain.wmf,Arial,Arial,Arial,808000,c0c0c0,0,0,cccccc,0"},
    {u"Simple Frame", u"2,Simple Frame.wmf,Arial,Arial,Arial,ffff00,ffff00,ffffff,0,cccccc,1"},
    {u"Snow", u"2,Snow.wmf,Arial,Arial,Arial,ffffff,ffffff,ffff,0,aaaaaa,0"},
    {u"Steel Frame", u"2,Steel Frame.wmf,Arial,Arial,Arial,ffff00,ffff00,ffffff,0,cccccc,1"},
    {u"Summer", u"2,Summer.wmf,Arial,Arial,Arial,0,0,0,0,ccccff,1"},
    {u"Sunset", u"2,Sunset.wmf,Arial,Arial,Arial,ff0000,0,ff0000,0,550000,1"},
    {u"Tropical", u"2,Tropical.wmf,Arial,Arial,Arial,ff0000,0,ff0000,0,550000,0"},
    {u"Voucher", u"2,Voucher.wmf,Arial,Arial,Arial,0,0,0,0,ffffff,0"},
    {u"Wire", u"2,Wire.wmf,Arial,Arial,Arial,ffffff,8000,0,0,aaaaaa,0"},
};

// Christmas, Sunset and other names also occur in the current table with different pictures and
// colours; the sets do not mix because each is written under its own key.
const Row kOldStyles[] = {
    {u"Plain paper", u"2,cal8.wmf,Arial,Arial,Arial,ff0000,0,ff0000,0,0,1"},
    {u"File Folder", u"2,cal17.wmf,Arial,Arial,Arial,808000,c0c0c0,0,0,0,0"},
    {u"Modern1", u"2,cal1.wmf,Arial,Arial,Arial,ffff00,ffff00,ffffff,0,0,1"},
    {u"Winter", u"2,cal25.wmf,Arial,Arial,Arial,ffffff,ffffff,ffff,0,0,0"},
    {u"Modern2", u"2,cal4.wmf,Arial,Arial,Arial,ffff00,ffff00,ffffff,0,0,1"},
    {u"Dreamy", u"2,cal2.wmf,Arial,Arial,Arial,0,0,0,0,0,1"},
    {u"Newsprint", u"2,cal19.wmf,Arial,Arial,Arial,ff0000,0,ff0000,0,0,1"},
    {u"Blackboard", u"2,cal12.wmf,Arial,Arial,Arial,ff0000,0,ff0000,0,0,0"},
    {u"Note-It", u"2,cal11.wmf,Arial,Arial,Arial,0,0,0,0,0,0"},
    {u"Rainforest", u"2,cal18.wmf,Arial,Arial,Arial,ffffff,8000,0,0,0,0"},
    {u"Varsity", u"2,cal3.wmf,Arial,Arial,Arial,fdbe60,fdbe60,ffffff,0,0,0"},
    {u"Wild Bill", u"2,cal7.wmf,Arial,Arial,Arial,808000,0,ff0000,0,0,0"},
    {u"Plain White", u"1,-,Arial,Arial,Arial,0,0,0,0,ffffff,1"},
    {u"Plain Black", u"1,-,Arial,Arial,Arial,ffffff,ffffff,ffffff,ffffff,0,1"},
    {u"Transparent", u"0,-,Arial,Arial,Arial,0,0,0,0,0,1"},
    {u"Coupon", u"2,cal13.wmf,Arial,Arial,Arial,0,0,ff0000,0,0,1"},
    {u"Flip Chart", u"2,cal14.wmf,Arial,Arial,Arial,808080,ff0000,808080,0,0,1"},
    {u"Sunset", u"2,cal15.wmf,Arial,Arial,Arial,ffff00,ffff00,ffffff,0,0,0"},
    {u"Art Deco", u"2,cal16.wmf,Arial,Arial,Arial,ffff00,0,ffffff,0,0,0"},
    {u"Fall", u"2,cal20.wmf,Arial,Arial,Arial,ffe1ae,ffffff,0,0,0,0"},
    {u"Spring", u"2,cal21.wmf,Arial,Arial,Arial,6bc5a4,0,0,0,0,0"},
    {u"Summer", u"2,cal22.wmf,Arial,Arial,Arial,0,0,0,0,0,0"},
    {u"Lapland", u"2,cal23.wmf,Arial,Arial,Arial,ffffff,ff0000,00ff00,0,0,0"},
    {u"Christmas", u"2,cal24.wmf,Arial,Arial,Arial,0,ff0000,0,0,0,0"},
};

} // namespace

CalendarMgr::CalendarMgr(const CString& key) : m_strKey(key) {}

CalendarMgr::~CalendarMgr() = default;

void CalendarMgr::WriteStyles(const DefaultStyle* styles, size_t count)
{
    VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return;
    // The style name becomes the value name, so names within one table must differ, or a later
    // entry would replace an earlier one.
    for (size_t i = 0; i < count; ++i)
        registry->Set(m_strKey, CString(styles[i].name), CString(styles[i].text));
}

void CalendarMgr::WriteDefaults()
{
    WriteStyles(kCurrentStyles, std::size(kCurrentStyles));
}

// Reached by the virtual call in Load. That call may not move into the base constructor, where it
// would resolve to CalendarMgr::WriteDefaults and seed the key with the wrong set.
void CalendarMgrOld::WriteDefaults()
{
    WriteStyles(kOldStyles, std::size(kOldStyles));
}

void CalendarMgr::Load()
{
    if (m_bLoaded)
        return;
    // Set before the registry is looked up, so without a user registry the list stays empty and
    // later calls do not try again.
    m_bLoaded = true;
    VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return;
    // Looks for the key's name instead of counting its values: a key that exists but has lost all
    // its values counts as present and does not get the defaults back.
    auto keyExists = [&] {
        for (const CString& key : registry->GetKeyList(CString()))
            if (key.CompareNoCase(m_strKey) == 0)
                return true;
        return false;
    };
    if (!keyExists())
        WriteDefaults();
    // Styles are read back from the registry even when the defaults have just been written, so a
    // first run and later runs take the same path and give the registry's order, not the table's.
    for (const CString& name : registry->GetValueNameList(m_strKey)) {
        auto style = std::make_unique<CalendarData>();
        // The text holds only the columns; the style's name comes from the value name and is set
        // separately.
        style->Parse(registry->GetString(m_strKey, name));
        style->SetStyleName(name);
        push_back(std::move(style));
    }
}

CalendarMgr::const_iterator CalendarMgr::FindByName(const CString& name) const
{
    for (auto it = begin(); it != end(); ++it)
        if (*it && (*it)->GetStyleName().CompareNoCase(name) == 0)
            return it;
    return end();
}

// The manager keeps ownership: the pointer is good only while the style stays in the list, and
// callers must not delete it.
const CalendarData* CalendarMgr::Find(const CString& name) const
{
    const auto it = FindByName(name);
    return it == end() ? nullptr : it->get();
}

CalendarMgr& GetCalendarStyles()
{
    // Built on the first call, which must therefore come when string resources can be loaded; the
    // key name is not read again after that.
    static CalendarMgr styles(LoadResString(kStylesKey));
    styles.Load();
    return styles;
}

CalendarMgr& GetOldCalendarStyles()
{
    static CalendarMgrOld styles(LoadResString(kOldStylesKey));
    styles.Load();
    return styles;
}
