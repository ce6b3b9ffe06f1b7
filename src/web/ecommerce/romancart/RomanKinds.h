#pragma once

#include "platform/mfc/CString.h"

class ECommActionInfo;

// The RomanCart button kinds (stored as the action's ButtonType), the
// item prefixes of their fields, and what follows from a kind alone.
class RomanKinds
{
public:
    enum Kind : int
    {
        None = -1,
        AddForm = 0,
        AddLink = 1,
        ViewBasketLink = 2,
        SearchForm = 3,
        RepeatingForm = 4,
        RepeatingLink = 5,
        RepeatingArea = 6,
        DatabaseRecord = 7,
    };

    static constexpr int kMaxItems = 100;
    static constexpr int kOptionSlots = 9;

    enum : unsigned
    {
        IDS_ADD_TO_CART = 7612,
        IDS_VIEW_CART = 7613,
        IDS_SEARCH = 7710,
        IDS_REPEATING_ADD = 7711,
        IDS_MULTIPLE_ITEMS = 7712,
        IDS_CAPTION = 7713,
        IDS_YES = 7714,
        IDS_NO = 7715,
    };

    static bool IsDatabaseKind(int kind) { return kind == RepeatingForm || kind == RepeatingArea; }
    static bool IsMergeFormKind(int kind) { return kind == RepeatingForm; }
    static bool HasNoTextButton(int kind)
    {
        return kind == AddLink || kind == ViewBasketLink || kind == RepeatingLink;
    }

    // "" for item 0, "X1" to "X99" for the others.
    static CString ItemPrefix(int item);
    // The prefixed field name of the item: item 2's "threshold3" is
    // "X2threshold3".
    static CString ItemField(int item, const char16_t* name);
    // The format's "%d" replaced by the number, then prefixed.
    static CString ItemField(int item, const char16_t* format, int number);

    // The description of the kind, "%s" formatted with the name text;
    // empty outside 0 to 5.
    static CString GetDescription(int kind, const CString& name);
    static CString GetMultipleItemsText();
};
