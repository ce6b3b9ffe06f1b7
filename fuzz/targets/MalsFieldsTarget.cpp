// "name=value" lines read as a Mal's form's or link's fields (even first
// byte) or as a product record (odd): the loads of items 0 to 99, then
// every kind's save of what was loaded, the record's save and load again,
// and every value read as price bands, built again and read back the same.

#include "FuzzSupport.h"
#include "PairLines.h"

#include <cstdlib>

#include "model/links/ECommActionInfo.h"
#include "web/ecommerce/mals/MalsButtonFields.h"
#include "web/ecommerce/mals/MalsPriceBands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    const NameValueList values = Fuzz::ReadPairLines(input.bytes);
    MalsButtonFields fields;
    if (input.selector % 2 == 0) {
        ECommActionInfo action;
        action.m_nProvider = ECommActionInfo::Mals;
        action.m_nButtonType = static_cast<int>(input.selector / 2) % 7 - 1;
        action.SetAdvancedOptions(&values);
        fields.LoadFromLinkAction(values, action, u"SITE", u"ww4.aitsafe.com");
        if (fields.m_Items.size() > 100)
            std::abort();
    } else {
        fields.m_bDatabaseRecord = true;
        fields.LoadFromRecord(values);
        NameValueList record;
        fields.SaveToRecord(record);
        MalsButtonFields again;
        again.m_bDatabaseRecord = true;
        again.LoadFromRecord(record);
    }
    Fuzz::SaveEveryKind(fields, 5);
    for (const auto& pair : values.GetPairs()) {
        const std::vector<MalsPriceBands::Row> rows = MalsPriceBands::Parse(pair.second);
        // Rows of positive sizes in ascending order write bands that read
        // back as the same rows.
        if (MalsPriceBands::Parse(MalsPriceBands::Build(rows)) != rows)
            std::abort();
    }
    return 0;
}
