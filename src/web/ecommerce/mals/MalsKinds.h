#pragma once

#include "platform/mfc/CString.h"

// The Mal's button kinds (stored as the action's ButtonType) and the
// numbered field names of its items: item index i writes its fields with
// the number i + 1 ("price2"), the name field as "product2[]".
class MalsKinds
{
public:
    enum Kind : int
    {
        None = -1,
        AddForm = 0,
        AddLink = 1,
        ViewBasketLink = 2,
        RepeatingForm = 3,
        RepeatingLink = 4,
        RepeatingArea = 5,
    };

    static constexpr int kMaxItems = 100;
    static constexpr int kOptionSlots = 10;

    enum : unsigned
    {
        IDS_ADD_TO_CART = 7612,
        IDS_VIEW_CART = 7613,
        IDS_ITEM = 7622,
        IDS_REPEATING_ADD = 7711,
        IDS_MULTIPLE_ITEMS = 7712,
    };

    static bool IsDatabaseKind(int kind) { return kind == RepeatingForm || kind == RepeatingArea; }
    static bool HasNoTextButton(int kind)
    {
        return kind == AddLink || kind == ViewBasketLink || kind == RepeatingLink;
    }

    // "price" of item 1 is "price2"; a database record's columns have no
    // number.
    static CString ItemField(int item, const char16_t* base, bool record = false);
    // "product2[]", or "product" in a record.
    static CString NameField(int item, bool record = false);

    // The kind's description, "%s" formatted with the name text; kind 5
    // and -1 have none (the caller leaves the description as it is).
    static bool GetDescription(int kind, const CString& name, CString& description);
};
