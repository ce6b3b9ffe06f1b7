/*
 * Builds the list of column names for a cart provider and answers whether a name is required. One
 * function per provider states names, order and required flags once; Adder filters them, so the
 * full and the required list cannot drift apart. The two checks build the required list anew and
 * search it.
 */
#include "merge/ProductFieldNames.h"

#include <initializer_list>

#include <QString>

#include "merge/ProductColumnIds.h"
#include "platform/common/ResourceStrings.h"

namespace {

using Col = ProductColumnIds;

// Appends to the caller's list without clearing it or looking for duplicates. With requiredOnly
// set, names passed with required false are dropped.
struct Adder
{
    CStringArray& names;
    bool requiredOnly;

    void Add(const CString& name, bool required) const
    {
        if (required || !requiredOnly)
            names.Add(name);
    }
    void Add(const char16_t* name, bool required) const { Add(CString(name), required); }
    void Add(Col::Column column, bool required) const { Add(LoadResString(column), required); }
    // For k from first to last, each pattern formatted with k (full list only).
    void Numbered(int first, int last, std::initializer_list<const char*> patterns) const
    {
        // The patterns vary fastest: 1 to 2 with a%d and b%d gives a1, b1, a2, b2. Each pattern
        // must hold exactly one %d, for the int k.
        for (int k = first; k <= last; ++k)
            for (const char* pattern : patterns)
                Add(CString(QString::asprintf(pattern, k)), false);
    }
    void Pictures() const
    {
        Add(Col::ItemImage, false);
        Add(Col::ShortDesc, false);
        Add(Col::LongDesc, false);
    }
};

void Paypal(const Adder& a)
{
    a.Add(Col::ItemName, false);
    a.Add(Col::ItemId, false);
    // The only required name of this list.
    a.Add(Col::Price, true);
    for (Col::Column c : {Col::Tax, Col::QuantityStyle, Col::Quantity, Col::Handling, Col::Shipping, Col::Shipping2,
                          Col::Weight, Col::WeightUnits})
        a.Add(c, false);
    a.Numbered(1, 10, {"Option%dStyle", "Option%dName", "Option%dPrompt", "Option%dValue"});
    a.Pictures();
}

void RomanCart(const Adder& a)
{
    a.Add(u"itemname", true);
    a.Add(u"itemcode", false);
    a.Add(u"price", true);
    a.Add(u"tax", false);
    a.Add(u"taxband", false);
    a.Add(Col::QuantityStyle, false);
    a.Add(u"quantity", true);
    for (const char16_t* name : {u"minquantity", u"maxquantity", u"fixedquantity", u"tangible", u"weight",
                                 u"shippinggroup"})
        a.Add(name, false);
    a.Numbered(1, 10, {"shipping%d", "shippingsecond%d", "shippingothers%d", "maxShipping%d"});
    a.Add(u"qdgroup", false);
    // Two calls keep threshold1 to threshold5 together ahead of thresholdprice1 to
    // thresholdprice5; one call with both patterns would interleave them.
    a.Numbered(1, 5, {"threshold%d"});
    a.Numbered(1, 5, {"thresholdprice%d"});
    a.Numbered(1, 9, {"Option%dStyle", "Option%dPrompt", "Option%dValue"});
    a.Pictures();
}

void Mals(const Adder& a)
{
    a.Add(u"product", true);
    a.Add(u"scode", false);
    a.Add(u"price", true);
    a.Add(u"tax", false);
    a.Add(Col::QuantityStyle, false);
    a.Add(u"qty", true);
    for (const char16_t* name : {u"noqty", u"discountpr", u"units"})
        a.Add(name, false);
    a.Numbered(1, 10, {"Option%dStyle", "Option%dPrompt", "Option%dValue"});
    a.Pictures();
}

} // namespace

void GetProductFieldNames(int providerNumber, bool requiredOnly, CStringArray& names)
{
    const Adder adder{names, requiredOnly};
    switch (providerNumber) {
    case 1:
        Paypal(adder);
        break;
    case 2:
        RomanCart(adder);
        break;
    case 3:
        Mals(adder);
        break;
    default:
        break;
    }
}

bool IsRequiredProductField(int providerNumber, const CString& name)
{
    CStringArray required;
    // An unknown provider number leaves the list empty, so the answer is false.
    GetProductFieldNames(providerNumber, true, required);
    for (qsizetype i = 0; i < required.GetSize(); ++i)
        if (required[i].CompareNoCase(name) == 0)
            return true;
    return false;
}

bool IsRequiredInProductDatabases(const CString& name)
{
    // The range must match the cases in GetProductFieldNames; a provider added there is not asked
    // here until the bound grows.
    for (int provider = 1; provider <= 3; ++provider)
        if (IsRequiredProductField(provider, name))
            return true;
    return false;
}
