#pragma once

#include "platform/mfc/CString.h"

class ECommActionInfo;

// The PayPal button kinds (stored as the action's ButtonType) and what
// follows from a kind alone.
class PaypalKinds
{
public:
    enum Kind : int
    {
        None = -1,
        BuyNowForm = 0,
        BuyNowLink = 1,
        CartForm = 2,
        CartLink = 3,
        ViewCartLink = 4,
        DonationForm = 5,
        DonationLink = 6,
        SubscriptionForm = 7,
        SubscriptionLink = 8,
        CancelSubscriptionLink = 9,
        EncryptedButton = 10,
        RepeatingBuyNowForm = 11,
        RepeatingCartForm = 12,
        RepeatingBuyNowLink = 13,
        RepeatingCartLink = 14,
        RepeatingArea = 15,
        CodeFragment = 16,
        DatabaseRecord = 17,
    };

    enum : unsigned
    {
        IDS_BUY = 7611,
        IDS_ADD_TO_CART = 7612,
        IDS_VIEW_CART = 7613,
        IDS_DONATE = 7614,
        IDS_SUBSCRIBE = 7615,
        IDS_UNSUBSCRIBE = 7616,
        IDS_ENCRYPTED = 7617,
        IDS_REPEATING_BUY_NOW = 7618,
        IDS_REPEATING_CART = 7619,
        IDS_REPEATING_BUY_NOW_LINK = 7620,
        IDS_REPEATING_CART_LINK = 7621,
        IDS_ITEM = 7622,
        IDS_BUILD_NOTATION = 7623,
    };

    static bool IsDatabaseKind(int kind) { return kind == 11 || kind == 12 || kind == 15; }
    static bool IsMergeFormKind(int kind) { return kind == 11 || kind == 12; }
    // The kinds a link or a linked button carries.
    static bool IsLinkKind(int kind);
    static bool IsCartKind(int kind) { return kind == CartForm || kind == CartLink; }
    static bool HasNoTextButton(int kind);
    // Whether the extra customer information page asks a question.
    static bool AllowsQuestion(int kind);

    // The description of the kind, "%s" formatted with the name text (for
    // the subscriptions "item" when it is empty); empty outside 0 to 14.
    static CString GetDescription(int kind, const CString& name);
    static void BuildDescription(int kind, const CString& name, ECommActionInfo& action);
    // The value of "bn" on every PayPal form.
    static CString GetBuildNotation();
};
