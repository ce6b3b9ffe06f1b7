#pragma once

#include <optional>

#include <QString>

class NameValueList;

// The default quantity, the quantity box and the charges, as the quantity
// page keeps them and writes them.
class PaypalQuantityFields
{
public:
    bool m_bEditBoxOnPage = false;
    int m_nQuantity = 1;
    bool m_bChangeAtCheckout = true;
    std::optional<double> m_Handling;
    std::optional<double> m_Shipping;
    std::optional<double> m_Shipping2;

    // "add", "quantity" (without the box), "undefined_quantity" and the
    // charges that are set.
    void Save(NameValueList& values, int kind) const;
    // "add" alone, set for the cart kinds and removed for the others.
    static void WriteAdd(NameValueList& values, int kind);
    // The quantity comes from the fields only without the box.
    void Load(const NameValueList& values, int kind);
    void LoadFromRecord(const NameValueList& record);
    void SaveToRecord(NameValueList& record) const;

    // A quantity: a count of at least 1 at the start of the text.
    static bool ReadQuantity(const QString& text, int& quantity);
    // A charge: an empty box means none; any other text must be a number.
    static bool ReadCharge(const QString& text, std::optional<double>& charge);
};
