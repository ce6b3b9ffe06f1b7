#pragma once

#include <memory>
#include <vector>

#include "model/settings/CalendarData.h"
#include "platform/mfc/CString.h"

// The named calendar styles of the picture calendars, kept as string values
// under one key of the user's registry, one value a style in the column
// form of CalendarData::Parse. A built-in set is written there the first
// time the key is missing. Loaded once; never written back otherwise.
class CalendarMgr : public std::vector<std::unique_ptr<CalendarData>>
{
public:
    explicit CalendarMgr(const CString& key);
    CalendarMgr(const CalendarMgr&) = delete;
    CalendarMgr& operator=(const CalendarMgr&) = delete;
    virtual ~CalendarMgr();

    // The built-in styles of this set, in their order.
    virtual void WriteDefaults();
    // Once: the key's values in the registry's order; a missing key gets
    // the defaults first. A key without values gives no styles.
    virtual void Load();

    const CString& GetKey() const { return m_strKey; }
    bool IsLoaded() const { return m_bLoaded; }
    // The first style whose name equals the given one ignoring case, or
    // end().
    const_iterator FindByName(const CString& name) const;
    const_iterator FindStyle(const CString& name) const { return FindByName(name); }
    // The style of that name, or null.
    const CalendarData* Find(const CString& name) const;

    struct DefaultStyle
    {
        const char16_t* name;
        const char16_t* text;
    };

protected:
    void WriteStyles(const DefaultStyle* styles, size_t count);

private:
    CString m_strKey;
    bool m_bLoaded = false;
};

// The styles of the older calendar design, which converted older documents
// look up by name.
class CalendarMgrOld : public CalendarMgr
{
public:
    explicit CalendarMgrOld(const CString& key) : CalendarMgr(key) {}
    void WriteDefaults() override;
};

// The program's current styles (key "CalendarStyles"), loaded on first use.
CalendarMgr& GetCalendarStyles();
// The older design's styles (key "CalendarStylesOld").
CalendarMgr& GetOldCalendarStyles();
