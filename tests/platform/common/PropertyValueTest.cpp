#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/common/VCClassProperty.h"
#include "platform/common/VCClassPropertySession.h"
#include "platform/common/VCCryptoID.h"
#include "platform/common/VCPropertyXml.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/kernel/CVariant.h"

// The classes of the lowest platform layers whose values go through the
// kernel exchange:
// one value each, with its key and default, in both directions.
namespace {

struct Subject
{
    const char* name;
    const char16_t* key;
    // The object at its default, and one whose value differs from it.
    std::function<std::shared_ptr<IPropHandler>()> makeDefault;
    std::function<std::shared_ptr<IPropHandler>()> makeOther;
    std::function<bool(IPropHandler&, IPropHandler&)> equal;
    // A stored value the reader must refuse.
    CVariant unreadable;
};

template <typename T> bool Equal(IPropHandler& a, IPropHandler& b)
{
    return dynamic_cast<T&>(a) == dynamic_cast<T&>(b);
}

std::shared_ptr<IPropHandler> Gradient(int percentage)
{
    auto gradient = std::make_shared<Kernel::CGradientSolid>();
    gradient->SetPercentage(percentage);
    return gradient;
}

const Subject kSubjects[] = {
    {"VCCryptoID", u"Id", [] { return std::make_shared<VCCryptoID>(); },
     [] { return std::make_shared<VCCryptoID>(0x0123456789ABCDEFull, 42); }, &Equal<VCCryptoID>,
     CVariant(u"not an id")},
    {"CGradientSolid", u"Percentage", [] { return Gradient(Kernel::CGradientSolid::MaxPercentage); },
     [] { return Gradient(35); }, &Equal<Kernel::CGradient>, CVariant(u"many")},
};

bool Holds(VCClassProperty& node, const char16_t* key)
{
    CVariant value;
    return node.GetValue(key, value);
}

} // namespace

TEST(PropertyValue, TheDefaultIsLeftOutUnlessEveryValueIsWritten)
{
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE(s.name);
        for (const bool writesAll : {false, true}) {
            VCClassPropertySession session(nullptr, writesAll, false);
            ASSERT_TRUE(s.makeDefault()->GetProperties(session.GetRoot()));
            EXPECT_EQ(Holds(*session.GetRoot(), s.key), writesAll);
        }
        VCClassPropertySession session(nullptr, false, false);
        ASSERT_TRUE(s.makeOther()->GetProperties(session.GetRoot()));
        EXPECT_TRUE(Holds(*session.GetRoot(), s.key)) << "a value off its default is always written";
    }
}

TEST(PropertyValue, WrittenValuesReadBackThroughTheXml)
{
    for (const Subject& s : kSubjects) {
        for (const bool writesAll : {false, true}) {
            for (auto make : {s.makeDefault, s.makeOther}) {
                SCOPED_TRACE(testing::Message() << s.name << " writes all " << writesAll);
                const auto written = make();
                VCClassPropertySession write(nullptr, writesAll, false);
                ASSERT_TRUE(written->GetProperties(write.GetRoot()));
                VCClassPropertySession read(nullptr, false, true);
                VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
                // Read into the other value, so that the default cannot pass
                // by being left alone; the reader fills defaults for that.
                const auto back = s.makeOther();
                ASSERT_TRUE(back->SetProperties(read.GetRoot()));
                EXPECT_TRUE(s.equal(*back, *written));
            }
        }
    }
}

TEST(PropertyValue, AMissingKeyGivesTheDefaultOnlyWhenDefaultsAreFilled)
{
    for (const Subject& s : kSubjects) {
        for (const bool fills : {false, true}) {
            SCOPED_TRACE(testing::Message() << s.name << " fills " << fills);
            VCClassPropertySession session(nullptr, false, fills);
            const auto object = s.makeOther();
            ASSERT_TRUE(object->SetProperties(session.GetRoot()));
            EXPECT_TRUE(s.equal(*object, fills ? *s.makeDefault() : *s.makeOther()));
        }
    }
}

TEST(PropertyValue, AnUnreadableValueIsRefusedAndChangesNothing)
{
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE(s.name);
        VCClassPropertySession session(nullptr, false, true);
        session.GetRoot()->SetValue(s.key, s.unreadable);
        const auto object = s.makeOther();
        EXPECT_FALSE(object->SetProperties(session.GetRoot()));
        EXPECT_TRUE(s.equal(*object, *s.makeOther()));
    }
}
