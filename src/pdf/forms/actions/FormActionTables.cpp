/*
 * Translates between the small integers that form actions store and the names of events, menu
 * commands and export formats. The position in an array is the stored number, so reordering rows
 * changes the meaning of existing values; lookups check their range first and give an empty text
 * outside it.
 */
#include "pdf/forms/actions/FormActionTables.h"

#include <iterator>

namespace FormActionTables {

namespace {

struct Event
{
    const char16_t* name;
    const char16_t* display;
};

// The rows follow the event numbers, and IsMouseEvent relies on the first six being mouse and
// focus events.
constexpr Event kEvents[kEventCount] = {
    {u"up", u"On MouseUp"},         {u"down", u"On MouseDown"},     {u"enter", u"On MouseEnter"},
    {u"exit", u"On MouseExit"},     {u"focus", u"On Focus"},        {u"blur", u"On Blur"},
    {u"keystroke", u"On Keystroke"}, {u"format", u"On Format"},     {u"validate", u"On Validate"},
    {u"calculate", u"On Calculate"},
};

constexpr const char16_t* kMenuNames[] = {
    u"FirstPage", u"PrevPage",   u"NextPage",  u"LastPage", u"ActualSize", u"FitPage",
    u"FitWidth",  u"FitVisible", u"AutoScroll", u"ReadAloud", u"SinglePage", u"OneColumn",
    u"TwoPages",  u"TwoColumns", u"RotateCW",  u"RotateCCW", u"Print",
};

// Ends with an empty name.
constexpr const char16_t* kExportMethods[] = {u"html", u"fdf", u"xfdf", u"pdf", u""};

} // namespace

CString EventName(int event)
{
    return event >= 0 && event < kEventCount ? CString(kEvents[event].name) : CString();
}

CString EventDisplayName(int event)
{
    return event >= 0 && event < kEventCount ? CString(kEvents[event].display) : CString();
}

bool IsMouseEvent(int event)
{
    return event >= 0 && event <= 5;
}

CString MenuName(int value)
{
    return value >= 0 && value < MenuNameCount() ? CString(kMenuNames[value]) : CString();
}

int MenuNameCount()
{
    return int(std::size(kMenuNames));
}

CString ExportMethodName(int value)
{
    // The closing empty name is left out of the range: five entries make 0 to 3 valid.
    return value >= 0 && value < int(std::size(kExportMethods)) - 1 ? CString(kExportMethods[value]) : CString();
}

int ExportMethodFromName(const CString& name)
{
    // Stops at the empty name, so looking up an empty text gives -1 rather than 4.
    for (int i = 0; kExportMethods[i][0] != u'\0'; ++i)
        if (name == CString(kExportMethods[i]))
            return i;
    return -1;
}

} // namespace FormActionTables
