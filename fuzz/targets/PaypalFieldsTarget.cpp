// "name=value" lines read as a PayPal form's or link's fields (even first
// byte) or as a product record (odd): every page's load, then every kind's
// save of what was loaded, and the record's save and load again.

#include "FuzzSupport.h"
#include "PairLines.h"

#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "web/ecommerce/paypal/PaypalButtonFields.h"

namespace {

void SaveEveryKind(PaypalButtonFields& fields)
{
    for (int kind = -1; kind <= 17; ++kind) {
        fields.m_Start.m_nKind = kind;
        NameValueList values;
        ECommActionInfo action;
        fields.WriteFormFields(values, action);
        fields.WriteLinkFields(values, action);
        fields.SaveToLinkAction(values, action);
        fields.WriteMergeFormFields(values, action, u"USD");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    const NameValueList values = Fuzz::ReadPairLines(input.bytes);
    PaypalButtonFields fields;
    if (input.selector % 2 == 0) {
        ECommActionInfo action;
        action.m_nProvider = ECommActionInfo::PayPal;
        action.m_nButtonType = static_cast<int>(input.selector / 2) % 19 - 1;
        action.SetAdvancedOptions(&values);
        fields.LoadFromLinkAction(values, action);
        fields.LoadFromFormFields(values, action);
    } else {
        fields.LoadFromRecord(values);
        NameValueList record;
        fields.SaveToRecord(record);
        PaypalButtonFields again;
        again.LoadFromRecord(record);
    }
    SaveEveryKind(fields);
    return 0;
}
