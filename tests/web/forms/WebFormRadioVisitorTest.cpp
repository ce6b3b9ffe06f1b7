#include <gtest/gtest.h>

#include <vector>

#include "model/Layer.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormRadioVisitor.h"

namespace {

// A form whose layer holds radio buttons of the given names in that order,
// and after them a form of its own whose buttons are named "inner".
struct RadioForm
{
    explicit RadioForm(const std::vector<const char16_t*>& names)
    {
        form.AppendChild(new Layer);
        for (const char16_t* name : names)
            Add(form, name);
        auto* inner = new WebFormObject;
        inner->AppendChild(new Layer);
        Add(*inner, u"inner");
        form.GetNextLayer(nullptr)->AppendChild(inner);
    }
    static void Add(WebFormObject& into, const char16_t* name)
    {
        auto* radio = new WebFormRadioObject;
        radio->SetName(CString(name));
        into.GetNextLayer(nullptr)->AppendChild(radio);
    }
    WebFormObject form;
};

} // namespace

// The quick look for a placed button's group gives what the full list would
// give: the first group other than the button's own, never one of an inner form.
TEST(WebFormRadioVisitor, FirstGroupOtherThanOwnMatchesTheFullList)
{
    struct Case
    {
        std::vector<const char16_t*> names;
        const char16_t* own;
        const char16_t* expected;
    };
    const Case cases[] = {
        {{u"", u"a", u"a", u"b"}, u"", u"a"},
        {{u"a", u"a", u"b", u"c"}, u"a", u"b"},
        {{u"a", u"a"}, u"a", u""},
        {{}, u"", u""},
        {{u"", u""}, u"", u""},
    };
    for (const Case& c : cases) {
        RadioForm radios(c.names);
        SCOPED_TRACE(c.names.size());
        SCOPED_TRACE(QString::fromUtf16(c.own).toStdString());
        EXPECT_EQ(WebFormRadioVisitor::FirstGroupOtherThan(&radios.form, CString(c.own)), CString(c.expected));

        WebFormRadioVisitor all(&radios.form);
        all.Run();
        CString first;
        for (const CString& name : all.GetNames())
            if (name != CString(c.own)) {
                first = name;
                break;
            }
        EXPECT_EQ(first, CString(c.expected));
        for (const CString& name : all.GetNames())
            EXPECT_NE(name, CString(u"inner"));
    }
}
