#pragma once

#include <array>

#include "model/links/ECommOptionInfo.h"

class ECommFieldBuilder;
class NameValueList;
struct ECommVisitorItem;

// The ten option slots of a PayPal button: which hold an option and what
// each option is, as the item options page keeps them.
class PaypalOptionFields
{
public:
    static constexpr int kSlots = 10;

    std::array<ECommOptionInfo, kSlots> m_Options;
    std::array<bool, kSlots> m_InUse{};

    int CountPriceChanging() const;
    // From a form's fields and the controls of its first item.
    void LoadFromForm(const NameValueList& values, const ECommVisitorItem& item);
    // Every slot's controls and fields, through the builder's manager.
    void WriteControls(ECommFieldBuilder& builder, ECommVisitorItem& item, NameValueList& values) const;
    void LoadFromRecord(const NameValueList& record);
    void SaveToRecord(NameValueList& record) const;
};
