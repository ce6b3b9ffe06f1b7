/*
 * Stores objects into a session's node tree with GetProperties, reads them back with
 * SetProperties, and checks which values are written and what a missing or unreadable one does.
 * The first four tests loop over kSubjects, so another class is covered by adding a row. The
 * session's second argument asks for defaults to be written as well, its third for missing keys to
 * be filled with defaults; each test picks the pair that would expose a wrong result. The last
 * test uses the Kernel::Props functions directly to compare the two kinds of key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCryptoID.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/PropertyValues.h"

// The classes of the lowest platform layers whose values go through the
// kernel exchange:
// one value each, with its key and default, in both directions.
namespace {

// Each factory call makes a fresh object, so a test can change one and compare it with an
// untouched twin. The two factories must give unequal objects, or the tests could not tell a
// default that was filled in from a value left alone.
struct Subject
{
    const char* name;
    // Must be the key the class itself writes: the tests look for the value under it and plant the
    // unreadable one there.
    const char16_t* key;
    // The object at its default, and one whose value differs from it.
    std::function<std::shared_ptr<IPropHandler>()> makeDefault;
    std::function<std::shared_ptr<IPropHandler>()> makeOther;
    std::function<bool(IPropHandler&, IPropHandler&)> equal;
    // A stored value the reader must refuse.
    CVariant unreadable;
};

// A cast to a reference throws std::bad_cast when the object is not a T, so a wrong type fails the
// test instead of comparing unequal. T may be a base class, as in the gradient's row, which
// compares as CGradient.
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

// The gradient's first factory has to pass MaxPercentage, its default; 35 only has to differ from
// that. The last entry of each row is text that cannot be read as the class's value.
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
            // The expected answer is the flag itself: an object at its default leaves its key in
            // the tree only when the session writes everything.
            EXPECT_EQ(Holds(*session.GetRoot(), s.key), writesAll);
        }
        // Checked with the session that leaves defaults out, since the other kind would write the
        // key whatever the value.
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
                // Defaults must be filled here. A gradient at its default, written with writesAll
                // false, leaves no Percentage in the XML; the object read into starts at 35 and
                // reaches MaxPercentage only by the filling.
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
            // The root is empty, so the key is missing in both rounds, and that still counts as
            // success. With fills the gradient goes from 35 to MaxPercentage, without it stays at
            // 35.
            ASSERT_TRUE(object->SetProperties(session.GetRoot()));
            EXPECT_TRUE(s.equal(*object, fills ? *s.makeDefault() : *s.makeOther()));
        }
    }
}

TEST(PropertyValue, AnUnreadableValueIsRefusedAndChangesNothing)
{
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE(s.name);
        // Filling is on so that a bad value treated as a missing one would show: the object would
        // move to its default instead of keeping its own value.
        VCClassPropertySession session(nullptr, false, true);
        session.GetRoot()->SetValue(s.key, s.unreadable);
        const auto object = s.makeOther();
        EXPECT_FALSE(object->SetProperties(session.GetRoot()));
        EXPECT_TRUE(s.equal(*object, *s.makeOther()));
    }
}

// A key written in code and the same key as a string name one value, in a
// node small enough to be scanned and in one large enough to be indexed.
TEST(PropertyValue, KeysWrittenInCodeAndStringKeysNameTheSameValues)
{
    static const char16_t* const kKeys[] = {u"Alpha", u"Beta", u"Gamma", u"Delta", u"Epsilon", u"Zeta",
                                            u"Eta", u"Theta", u"Iota", u"Kappa", u"Lambda", u"Mu",
                                            u"Nu", u"Xi", u"Omicron", u"Pi", u"Rho", u"Sigma"};
    // Three keys make the small node, all 18 the large one. In each, one kind of key writes and
    // the other reads, then the roles change.
    for (const int count : {3, int(std::size(kKeys))}) {
        for (const bool literalWrites : {true, false}) {
            SCOPED_TRACE(testing::Message() << count << " keys, written by " << (literalWrites ? "literal" : "string"));
            VCClassPropertySession session(nullptr, false, false);
            IClassProperty* node = session.GetRoot();
            for (int i = 0; i < count; ++i) {
                const CString key(kKeys[i]);
                if (literalWrites) {
                    // Values start at 1, so none equals the default of 0 passed along, which would
                    // be left out.
                    Kernel::Props::WriteInt(node, kKeys[i], i + 1, 0);
                    // The child carries the same key as the value beside it, and the object inside
                    // the child uses that key again. The temporary gradient lives until the call
                    // ends, so passing its raw pointer is enough.
                    Kernel::Props::WriteObject(node->AddChild(kKeys[i]), kKeys[i], Gradient(i).get());
                } else {
                    Kernel::Props::WriteInt(node, key, i + 1, 0);
                    Kernel::Props::WriteObject(node->AddChild(key), key, Gradient(i).get());
                }
            }
            // Written again under the other kind of key: replaced, not added.
            Kernel::Props::WriteInt(node, literalWrites ? PropKey(CString(kKeys[0])) : PropKey(kKeys[0]), 100, 0);
            // Neither the second write of the first key nor the children of the same names may
            // raise the number of values.
            EXPECT_EQ(static_cast<VCClassProperty*>(node)->GetValueCount(), count);
            for (int i = 0; i < count; ++i) {
                const CString key(kKeys[i]);
                // No expected value is 0, so a read that leaves this untouched fails the
                // comparison below.
                int value = 0;
                bool found = false;
                if (literalWrites) {
                    EXPECT_TRUE(Kernel::Props::ReadInt(node, key, value, 0));
                    IClassProperty* child = node->FindChild(key);
                    ASSERT_TRUE(child);
                    const auto read = Kernel::Props::ReadOwnedObject<Kernel::CGradientSolid>(child, key, found);
                    ASSERT_TRUE(read);
                    // Each child holds a different percentage, its own index, so a key that led to
                    // the wrong child would show.
                    EXPECT_EQ(read->GetPercentage(), i);
                } else {
                    EXPECT_TRUE(Kernel::Props::ReadInt(node, kKeys[i], value, 0));
                    IClassProperty* child = node->FindChild(kKeys[i]);
                    ASSERT_TRUE(child);
                    const auto read = Kernel::Props::ReadOwnedObject<Kernel::CGradientSolid>(child, kKeys[i], found);
                    ASSERT_TRUE(read);
                    EXPECT_EQ(read->GetPercentage(), i);
                }
                // Alpha gives the 100 written last, Beta still 2, and Sigma, in the large node,
                // 18.
                EXPECT_EQ(value, i == 0 ? 100 : i + 1) << i;
            }
        }
    }
    // A null key written in code is the empty key.
    VCClassPropertySession session(nullptr, false, false);
    // The cast gives the null the type of a key written in code; the value is then read back with
    // an empty string key.
    Kernel::Props::WriteInt(session.GetRoot(), static_cast<const char16_t*>(nullptr), 7, 0);
    int value = 0;
    EXPECT_TRUE(Kernel::Props::ReadInt(session.GetRoot(), CString(), value, 0));
    EXPECT_EQ(value, 7);
}
