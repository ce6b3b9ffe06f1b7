/*
 * Checks that the three PayPal option controls keep their class and their e-commerce role when
 * they are cloned, archived and written as properties.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/forms/WebFormObjectInfo.h"
#include "support/RoundTrip.h"
#include "web/ecommerce/paypal/PaypalComboboxObject.h"
#include "web/ecommerce/paypal/PaypalEditObject.h"
#include "web/ecommerce/paypal/PaypalRadioObject.h"

namespace {

// Both stored forms are read back through the base type WebFormBaseObject, so the compile-time
// type says nothing about what was created. Comparing runtime classes shows that the right derived
// control came back, and the role is then asked of the new object.
TEST(PaypalControls, EachCarriesItsOptionRoleThroughCopiesAndBothStoredForms)
{
    struct Case
    {
        const char* name;
        // A factory rather than a finished object, so each row creates its control only when its
        // turn comes and the unique_ptr in the loop takes ownership at once.
        std::function<WebFormBaseObject*()> make;
        int type;
    };
    const Case cases[] = {
        {"edit", [] { return new PaypalEditObject; }, WebFormObjectInfo::ECommOptionEdit},
        {"combo", [] { return new PaypalComboboxObject; }, WebFormObjectInfo::ECommOptionCombo},
        {"radio", [] { return new PaypalRadioObject; }, WebFormObjectInfo::ECommOptionRadio},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<WebFormBaseObject> control(c.make());
        control->SetName(u"os0");
        EXPECT_EQ(control->GetWebFormObjectInfo(false)->GetECommType(), c.type);
        std::unique_ptr<DrawObject> copy(control->Clone());
        EXPECT_EQ(copy->GetRuntimeClass(), control->GetRuntimeClass());
        EXPECT_EQ(copy->GetWebFormObjectInfo(false)->GetECommType(), c.type);

        const auto archived = ArchiveObjectRoundTrip<WebFormBaseObject>(*control);
        ASSERT_NE(archived, nullptr);
        EXPECT_EQ(archived->GetRuntimeClass(), control->GetRuntimeClass());
        EXPECT_EQ(archived->GetWebFormObjectInfo(false)->GetECommType(), c.type);
        EXPECT_EQ(archived->GetName(), CString(u"os0"));
        const auto read = PropertyRoundTrip<WebFormBaseObject>(*control, false);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetRuntimeClass(), control->GetRuntimeClass());
        EXPECT_EQ(read->GetWebFormObjectInfo(false)->GetECommType(), c.type);
    }
}

} // namespace
