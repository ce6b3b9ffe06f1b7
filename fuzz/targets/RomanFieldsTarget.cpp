// "name=value" lines read as a RomanCart form's or link's fields (even
// first byte) or as a product record (odd): the loads of items 0 to 99,
// then every kind's save of what was loaded, the record's save and load
// again, and every value unpacked as an option choice and packed again.

#include "FuzzSupport.h"
#include "PairLines.h"

#include <cstdlib>

#include "model/links/ECommActionInfo.h"
#include "web/ecommerce/romancart/RomanButtonFields.h"
#include "web/ecommerce/romancart/RomanOptionValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    const NameValueList values = Fuzz::ReadPairLines(input.bytes);
    RomanButtonFields fields;
    fields.m_bAdvancedTax = (input.selector / 2) % 2 == 1;
    if (input.selector % 2 == 0) {
        ECommActionInfo action;
        action.m_nProvider = ECommActionInfo::Roman;
        action.m_nButtonType = static_cast<int>(input.selector / 4) % 9 - 1;
        action.SetAdvancedOptions(&values);
        fields.LoadFromLinkAction(values, action);
        fields.LoadFromFormFields(values, action, 1234);
        if (fields.m_Items.size() > 100)
            std::abort();
    } else {
        fields.m_bDatabaseRecord = true;
        fields.LoadFromRecord(values);
        NameValueList record;
        fields.SaveToRecord(record);
        RomanButtonFields again;
        again.m_bDatabaseRecord = true;
        again.m_bAdvancedTax = fields.m_bAdvancedTax;
        again.LoadFromRecord(record);
    }
    Fuzz::SaveEveryKind(fields, 7);
    for (const auto& pair : values.GetPairs()) {
        const RomanOptionValue unpacked = RomanOptionValue::Unpack(pair.second);
        RomanOptionValue::Pack(unpacked.value, unpacked.priceChange, unpacked.weightChange, unpacked.excluded);
    }
    return 0;
}
