/*
 * Builds fifteen lists of button pictures from name patterns and short name tables, once, and
 * answers lookups from them by set number or file name. MakeSets fills the lists through
 * AddRollovers, which writes pairs of .png names, and AddPictures, which writes single .gif names
 * with an empty rollover name. That empty name is what IsSinglePicture tests later. The set number
 * ties GetSet to GetDefaultText, so the order in MakeSets and in the text array must stay the
 * same.
 */
#include "web/ecommerce/ECommButtonImageCatalogue.h"

#include <array>

namespace {

using Entry = ECommButtonImageCatalogue::Entry;
using Set = std::vector<Entry>;

// "<prefix>-NN_n.png" with "<prefix>-NN_o.png" over it, from first to last.
void AddRollovers(Set& set, const char* prefix, int first, int last)
{
    // Both ends are included and the number is padded to two digits: EComm-Search from 1 to 1
    // gives the one pair EComm-Search-01_n.png and EComm-Search-01_o.png.
    for (int i = first; i <= last; ++i) {
        const QString stem = QStringLiteral("%1-%2").arg(QString::fromLatin1(prefix)).arg(i, 2, 10, QLatin1Char('0'));
        set.push_back({CString(stem + QStringLiteral("_n.png")), CString(stem + QStringLiteral("_o.png"))});
    }
}

void AddPictures(Set& set, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        set.push_back({CString(QString::fromLatin1(name) + QStringLiteral(".gif")), CString()});
}

const std::initializer_list<const char*> kBuyNowPictures{
    "btn_buynow_LG",  "btn_buynow_SM",  "btn_buynowCC_LG", "btn_paynow_LG",  "btn_paynow_SM",
    "btn_paynowCC_LG", "x-click-but01", "x-click-but02",   "x-click-but5",   "x-click-but06",
    "x-click-but6",   "x-click-but9",   "x-click-but23",   "x-click-butcc",  "btn_cart_LG",
    "btn_cart_SM",    "sc-but-01",      "sc-but-02",       "sc-but-03",      "x-click-but10",
    "x-click-but22"};
// The same pictures with the two cart pictures first.
const std::initializer_list<const char*> kCartPictures{
    "btn_cart_LG",    "btn_cart_SM",   "btn_buynow_LG", "btn_buynow_SM", "btn_buynowCC_LG",
    "btn_paynow_LG",  "btn_paynow_SM", "btn_paynowCC_LG", "x-click-but01", "x-click-but02",
    "x-click-but5",   "x-click-but06", "x-click-but6",  "x-click-but9",  "x-click-but23",
    "x-click-butcc",  "sc-but-01",     "sc-but-02",     "sc-but-03",     "x-click-but10",
    "x-click-but22"};

// Pictures added first come first in the set that callers see. Sets 3 and 4 are the longest: 21
// single pictures plus 32 rollovers make 53 entries, which stays below kMaxEntries.
std::array<Set, ECommButtonImageCatalogue::kSetCount> MakeSets()
{
    std::array<Set, ECommButtonImageCatalogue::kSetCount> sets;
    AddRollovers(sets[0], "EComm-AddToCart", 1, 32);
    AddRollovers(sets[1], "EComm-ViewCart", 1, 15);
    AddRollovers(sets[2], "EComm-Search", 1, 1);
    AddPictures(sets[3], kBuyNowPictures);
    AddRollovers(sets[3], "EComm-AddToCart", 1, 32);
    AddPictures(sets[4], kCartPictures);
    AddRollovers(sets[4], "EComm-AddToCart", 1, 32);
    AddPictures(sets[5], {"btn_viewcart_SM", "btn_xpressCheckout", "view_cart", "view_cart_02", "view_cart_03",
                          "view_cart_04", "x-click-but03"});
    AddRollovers(sets[5], "EComm-ViewCart", 1, 15);
    AddPictures(sets[6], {"btn_donate_LG", "btn_donate_SM", "btn_donateCC_LG", "x-click-but04", "x-click-but11",
                          "x-click-but21", "x-click-butcc-donate"});
    // Just the numbers 24 to 32 of the add-to-cart series join the donate pictures, nine pairs, so
    // this set has 7 + 9 = 16 entries.
    AddRollovers(sets[6], "EComm-AddToCart", 24, 32);
    AddPictures(sets[7], {"btn_subscribe_LG", "btn_subscribe_SM", "btn_subscribeCC_LG", "btn_viewcart_LG",
                          "x-click-but20", "x-click-but24", "x-click-but28", "x-click-but29", "x-click-but30",
                          "x-click-but31"});
    AddRollovers(sets[7], "EComm-Subscribe", 1, 9);
    AddRollovers(sets[7], "EComm-AddToCart", 1, 32);
    AddRollovers(sets[8], "EComm-Unsubscribe", 1, 6);
    AddPictures(sets[9], {"btn_buynow_LG", "btn_buynow_SM", "btn_buynowCC_LG", "btn_cart_LG", "btn_cart_SM"});
    AddRollovers(sets[9], "EComm-AddToCart", 1, 32);
    AddPictures(sets[10], {"btn_cart_LG", "btn_cart_SM", "btn_buynow_LG", "btn_buynow_SM", "btn_buynowCC_LG",
                           "x-click-but01", "x-click-but02", "x-click-but5", "x-click-but06", "x-click-but6",
                           "x-click-but9", "x-click-but23", "x-click-butcc"});
    AddRollovers(sets[10], "EComm-AddToCart", 1, 32);
    AddRollovers(sets[11], "EComm-ViewCart", 1, 15);
    AddPictures(sets[12], {"btn_donate_LG", "btn_donate_SM", "btn_donateCC_LG"});
    AddRollovers(sets[12], "EComm-AddToCart", 24, 32);
    AddPictures(sets[13], {"btn_subscribe_LG", "btn_subscribeCC_LG"});
    AddRollovers(sets[13], "EComm-Subscribe", 1, 9);
    AddRollovers(sets[13], "EComm-AddToCart", 1, 32);
    AddRollovers(sets[14], "EComm-Unsubscribe", 1, 6);
    return sets;
}

} // namespace

const std::vector<ECommButtonImageCatalogue::Entry>& ECommButtonImageCatalogue::GetSet(int set)
{
    // Function-local statics are built on the first call and live until the program ends, so the
    // returned reference stays valid and callers need not copy the list. A number outside the
    // range gets the shared empty list.
    static const std::array<Set, kSetCount> sets = MakeSets();
    static const Set none;
    return set >= 0 && set < kSetCount ? sets[std::size_t(set)] : none;
}

CString ECommButtonImageCatalogue::GetDefaultText(int set)
{
    // Text n is the wording for set n of MakeSets; a set added or moved there needs the same
    // change here.
    static const std::array<const char16_t*, kSetCount> texts{
        u"Add To Cart", u"View Cart", u"Search",    u"Buy Now",     u"Add To Cart",
        u"View Cart",   u"Donate",    u"Subscribe", u"Unsubscribe", u"Buy Now",
        u"Add To Cart", u"View Cart", u"Donate",    u"Subscribe",   u"Unsubscribe"};
    return set >= 0 && set < kSetCount ? CString(texts[std::size_t(set)]) : CString();
}

// Compares main names of entries without a rollover, so btn_cart_LG.gif gives true while either
// name of a rollover pair gives false. The same picture can stand in several sets; the first hit
// ends the search.
bool ECommButtonImageCatalogue::IsSinglePicture(const CString& name)
{
    for (int set = 0; set < kSetCount; ++set)
        for (const Entry& entry : GetSet(set))
            if (entry.rolloverName.IsEmpty() && entry.name == name)
                return true;
    return false;
}

QString ECommButtonImageCatalogue::GetResourcePath(const CString& name)
{
    return QStringLiteral(":/ecommerce/") + name.ToQString();
}

CString ECommButtonImageCatalogue::GetResourceType(const CString& name)
{
    // Looks at the ending alone, in capitals or small letters; a name without an extension counts
    // as GIF.
    return name.ToQString().endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? CString(u"PNG") : CString(u"GIF");
}
