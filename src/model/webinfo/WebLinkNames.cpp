/*
 * Turns a link's stored number into display text loaded from string resources, through a table for
 * navigation actions and a switch for user-details fields.
 */
#include "model/webinfo/WebLinkNames.h"

#include "platform/common/ResourceStrings.h"

namespace {

struct NavNames
{
    UINT placeholder;
    UINT label;
};

// Indexed by action 1 to 4; any other action is the parent.
constexpr NavNames kNavNames[] = {{3277, 6285}, {3224, 6282}, {3284, 6281}, {3272, 6283}, {3876, 6284}};

} // namespace

void GetNavElementLinkName(int navAction, bool placeholderForm, CString& text)
{
    // The range test comes before the indexing, so -1 or 5 falls back to entry 0 instead of
    // reading outside the five entries.
    const NavNames& names = navAction >= 1 && navAction <= 4 ? kNavNames[navAction] : kNavNames[0];
    text = LoadResString(placeholderForm ? names.placeholder : names.label);
}

void GetUserDataLinkName(int field, CString& text)
{
    switch (field) {
    case 8:
        text = LoadResString(5946);
        break;
    case 9:
        text = LoadResString(5951);
        break;
    case 19:
        text = LoadResString(5957);
        break;
    case 21:
        text = LoadResString(5963);
        break;
    default:
        text.Empty();
    }
}
