/*
 * Checks a store of keyed settings: values registered with a default, read and set by type,
 * written into a property tree, read back, and copied whole. The fixture gives each test a store
 * with six plain keys, and its round-trip helper sends that store through a session's root node,
 * XML bytes and a second tree into another store. Tests that need objects register them on top of
 * these six. The store owns the copies of such objects, so it has to be destroyed before the
 * living test objects are counted.
 */
#include <gtest/gtest.h>

#include "TestObjects.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"

namespace {

class VCAttributesMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Object values are made again from their class name, so the test classes have to be
        // registered before a test body stores one.
        RegisterTestClasses();
        // The counter is static and outlives a test; starting from zero keeps an earlier test's
        // leak from failing this one in TearDown.
        PropThing::s_alive = 0;
        // The type of the default fixes the type of the key: 99 makes an int key, DWORD(255) an
        // unsigned one, 96.0 a double one. Changing a literal here changes which conversions the
        // tests below may expect.
        m_mgr.Register(u"Undo/Redo Levels", 99);
        m_mgr.Register(u"Frames Visible", true);
        m_mgr.Register(u"Guide Colour", DWORD(255));
        m_mgr.Register(u"Effect Screen DPI", 96.0);
        m_mgr.Register(u"WebImagesDir", u"images");
        m_mgr.Register(u"Wrap Borders Text", RECT{4500, 4500, 4500, 4500});
    }
    void TearDown() override
    {
        // The copies die with the store, so counting before this would report them as leaks. m_mgr
        // refers to nothing from here on.
        m_store.reset();
        EXPECT_EQ(PropThing::s_alive, 0) << "copies leaked";
    }

    // The store written into a tree, through XML text, into a fresh store.
    void RoundTrip(VCAttributesMgr& target, bool writesAll, bool fillsDefaults)
    {
        // The second argument says whether values at their default are written, the third whether
        // a reader fills in defaults. This session only writes, so the third is off.
        VCClassPropertySession writing(nullptr, writesAll, false);
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // with a target that was not read.
        ASSERT_TRUE(m_mgr.GetProperties(writing.GetRoot()));
        const QByteArray xml = VCPropertyXml::Write(*writing.GetRoot());
        // A second session with its own tree, so that nothing but the bytes in xml can carry a
        // value to the target.
        VCClassPropertySession reading(nullptr, false, fillsDefaults);
        VCPropertyXml::Read(xml, *reading.GetRoot());
        EXPECT_TRUE(target.SetProperties(reading.GetRoot()));
    }

    // Must stay above m_mgr: members are initialised in the order of their declaration, and the
    // reference is bound to what this pointer holds.
    std::unique_ptr<VCAttributesMgr> m_store = std::make_unique<VCAttributesMgr>();
    VCAttributesMgr& m_mgr = *m_store;
};

} // namespace

TEST_F(VCAttributesMgrTest, RegisteredKeysAnswerTheirDefaults)
{
    // Each output starts with something other than the registered default, so a Get that answered
    // true without writing would be noticed.
    int levels = 0;
    EXPECT_TRUE(m_mgr.Get(u"Undo/Redo Levels", levels));
    EXPECT_EQ(levels, 99);
    bool visible = false;
    EXPECT_TRUE(m_mgr.Get(u"Frames Visible", visible));
    EXPECT_TRUE(visible);
    DWORD colour = 0;
    EXPECT_TRUE(m_mgr.Get(u"Guide Colour", colour));
    EXPECT_EQ(colour, 255u);
    double dpi = 0;
    EXPECT_TRUE(m_mgr.Get(u"Effect Screen DPI", dpi));
    EXPECT_EQ(dpi, 96.0);
    CString folder;
    EXPECT_TRUE(m_mgr.Get(u"WebImagesDir", folder));
    EXPECT_TRUE(folder == u"images");
    RECT borders{};
    EXPECT_TRUE(m_mgr.Get(u"Wrap Borders Text", borders));
    // The first and the last field of the four: a copy cut short would leave bottom at 0.
    EXPECT_EQ(borders.left, 4500);
    EXPECT_EQ(borders.bottom, 4500);
    EXPECT_TRUE(m_mgr.IsRegistered(u"Frames Visible"));
}

TEST_F(VCAttributesMgrTest, MissingKeysAndWrongTypesLeaveTheValueUnchanged)
{
    // 17 is neither 0 nor a default used here, so an output that a failed Get cleared or filled
    // would show.
    int value = 17;
    EXPECT_FALSE(m_mgr.Get(u"Lock Frames", value));
    EXPECT_EQ(value, 17);
    EXPECT_FALSE(m_mgr.Get(u"undo/redo levels", value)) << "keys are matched exactly";
    EXPECT_EQ(value, 17);
    // The key is registered this time, but a rectangle has no int form.
    EXPECT_FALSE(m_mgr.Get(u"Wrap Borders Text", value));
    EXPECT_EQ(value, 17);
    bool flag = true;
    EXPECT_FALSE(m_mgr.Get(u"Undo/Redo Levels", flag)) << "99 is no bool";
    EXPECT_TRUE(flag);
    const IPropHandler* object = nullptr;
    EXPECT_FALSE(m_mgr.GetConst(u"Undo/Redo Levels", object));
    // The failed Get at the top must not have created the key.
    EXPECT_FALSE(m_mgr.Contains(u"Lock Frames"));
}

TEST_F(VCAttributesMgrTest, SetConvertsToTheRegisteredType)
{
    // The key was registered with an int, so the unsigned 50 is converted before it is stored.
    EXPECT_TRUE(m_mgr.Set(u"Undo/Redo Levels", DWORD(50)));
    CVariant stored;
    ASSERT_TRUE(m_mgr.Get(u"Undo/Redo Levels", stored));
    EXPECT_TRUE(stored == CVariant(50)) << "kept as an int";

    EXPECT_TRUE(m_mgr.Set(u"Undo/Redo Levels", u"12"));
    int levels = 0;
    EXPECT_TRUE(m_mgr.Get(u"Undo/Redo Levels", levels));
    EXPECT_EQ(levels, 12);

    // Values that do not convert change nothing.
    EXPECT_FALSE(m_mgr.Set(u"Undo/Redo Levels", u"many"));
    // 2.5 has a fraction an int cannot hold, and -1 below has no unsigned value. Such values are
    // refused, neither rounded nor wrapped, so the 12 set above is still there at the end.
    EXPECT_FALSE(m_mgr.Set(u"Undo/Redo Levels", 2.5));
    EXPECT_FALSE(m_mgr.Set(u"Guide Colour", -1));
    EXPECT_FALSE(m_mgr.Set(u"Wrap Borders Text", 5));
    EXPECT_FALSE(m_mgr.Set(u"Undo/Redo Levels", CVariant()));
    EXPECT_TRUE(m_mgr.Get(u"Undo/Redo Levels", levels));
    EXPECT_EQ(levels, 12);

    // A new key takes the type of its first value.
    EXPECT_TRUE(m_mgr.Set(u"PolyCurve Tool Creation Mode", 1));
    // Set stores a new key without registering it, so holding a value and being registered are two
    // separate states.
    EXPECT_FALSE(m_mgr.IsRegistered(u"PolyCurve Tool Creation Mode"));
    EXPECT_FALSE(m_mgr.Set(u"PolyCurve Tool Creation Mode", u"smart"));
    int mode = 0;
    EXPECT_TRUE(m_mgr.Get(u"PolyCurve Tool Creation Mode", mode));
    EXPECT_EQ(mode, 1);
}

TEST_F(VCAttributesMgrTest, RegisteringKeepsAValueReadBefore)
{
    VCAttributesMgr mgr;
    // The value is set before its key is registered, so it waits as text. Register then brings the
    // int type of its default 4: "3" converts and wins over 4, while "best" has no int form and
    // becomes 1.
    mgr.Set(u"Print Quality", u"3"); // as a settings file might hold it
    mgr.Set(u"Screen Quality", u"best");
    mgr.Register(u"Print Quality", 4);
    mgr.Register(u"Screen Quality", 1);
    int quality = 0;
    EXPECT_TRUE(mgr.Get(u"Print Quality", quality));
    EXPECT_EQ(quality, 3);
    EXPECT_TRUE(mgr.Get(u"Screen Quality", quality));
    EXPECT_EQ(quality, 1) << "a value that does not convert gives way to the default";
}

TEST_F(VCAttributesMgrTest, RoundTripThroughXmlKeepsChangedValues)
{
    m_mgr.Set(u"Undo/Redo Levels", 20);
    m_mgr.Set(u"WebImagesDir", u"pictures\\web");
    // Neither store registers this key, so its type has to travel with the value. 0xFF00FF00 lies
    // above the largest int, 2147483647, and would not come back unchanged as one.
    m_mgr.Set(u"Custom Key", CVariant::FromULong(0xFF00FF00u));

    VCAttributesMgr read;
    read.Register(u"Undo/Redo Levels", 99);
    // The writer's default for this key is true. Registering false here shows whose value is left
    // in the end.
    read.Register(u"Frames Visible", false);
    RoundTrip(read, false, false);

    int levels = 0;
    EXPECT_TRUE(read.Get(u"Undo/Redo Levels", levels));
    EXPECT_EQ(levels, 20);
    CString folder;
    EXPECT_TRUE(read.Get(u"WebImagesDir", folder));
    EXPECT_TRUE(folder == u"pictures\\web");
    DWORD custom = 0;
    EXPECT_TRUE(read.Get(u"Custom Key", custom));
    EXPECT_EQ(custom, 0xFF00FF00u);
    // "Frames Visible" was at its default, so it was not written: the
    // reader keeps its own value.
    bool visible = true;
    EXPECT_TRUE(read.Get(u"Frames Visible", visible));
    EXPECT_FALSE(visible);
}

TEST_F(VCAttributesMgrTest, DefaultsAreWrittenOnlyWhenAllValuesAre)
{
    VCClassPropertySession normal;
    m_mgr.GetProperties(normal.GetRoot());
    EXPECT_EQ(normal.GetRoot()->GetValueCount(), 0);

    VCClassPropertySession all(nullptr, true, false);
    // Six is the number of Register calls in SetUp; a key added there changes this count.
    m_mgr.GetProperties(all.GetRoot());
    EXPECT_EQ(all.GetRoot()->GetValueCount(), 6);
}

TEST_F(VCAttributesMgrTest, FillingDefaultsResetsKeysTheNodeLacks)
{
    VCAttributesMgr read;
    read.Register(u"Undo/Redo Levels", 99);
    read.Set(u"Undo/Redo Levels", 5);
    read.Register(u"Frames Visible", true);
    read.Set(u"Frames Visible", false);
    // The writer's value now differs from its default, so the node has this key, while "Undo/Redo
    // Levels" is still at 99 and is left out. The reader's 5 therefore goes back to 99, but its
    // false comes from the node and is not filled with true.
    m_mgr.Set(u"Frames Visible", false);
    RoundTrip(read, false, true);
    int levels = 0;
    EXPECT_TRUE(read.Get(u"Undo/Redo Levels", levels));
    EXPECT_EQ(levels, 99);
    bool visible = true;
    EXPECT_TRUE(read.Get(u"Frames Visible", visible));
    EXPECT_FALSE(visible);
}

TEST_F(VCAttributesMgrTest, ReadingAValueThatDoesNotConvertIsReported)
{
    VCClassProperty node;
    node.SetValue(u"Undo/Redo Levels", CVariant(u"lots"));
    // An int for a bool key: 0 converts to false, though 99 above had no bool form. It is added
    // after the bad value, so a reader that gave up at the first failure in node order would leave
    // true.
    node.SetValue(u"Frames Visible", CVariant(0));
    EXPECT_FALSE(m_mgr.SetProperties(&node));
    int levels = 0;
    EXPECT_TRUE(m_mgr.Get(u"Undo/Redo Levels", levels));
    EXPECT_EQ(levels, 99);
    bool visible = true;
    EXPECT_TRUE(m_mgr.Get(u"Frames Visible", visible));
    EXPECT_FALSE(visible) << "the other keys are still read";
}

TEST_F(VCAttributesMgrTest, ObjectsAreStoredAsCopies)
{
    PropThing fallback(u"none", 0);
    ASSERT_TRUE(m_mgr.Register(u"DefaultPictureLineStyle", &fallback));
    const PropThing* stored = nullptr;
    ASSERT_TRUE(m_mgr.GetConst(u"DefaultPictureLineStyle", stored));
    EXPECT_NE(stored, &fallback);
    EXPECT_TRUE(stored->m_name == u"none");

    PropThing style(u"solid", 750);
    // A nested item shows that the copy goes down to the objects the source owns.
    style.m_items.push_back(std::make_unique<PropThing>(u"dash", 2));
    ASSERT_TRUE(m_mgr.Set(u"DefaultPictureLineStyle", &style));
    // Tells a copy from a shared pointer: sharing would give 1 below instead of 750.
    style.m_count = 1;
    // Asked for again after Set, since the pointer from before belongs to the object that was
    // replaced.
    ASSERT_TRUE(m_mgr.GetConst(u"DefaultPictureLineStyle", stored));
    EXPECT_EQ(stored->m_count, 750);
    ASSERT_EQ(stored->m_items.size(), 1u);
    EXPECT_TRUE(stored->m_items[0]->m_name == u"dash");
    const OtherThing* other = nullptr;
    EXPECT_FALSE(m_mgr.GetConst(u"DefaultPictureLineStyle", other)) << "typed access checks the class";

    // Objects and plain values do not replace each other.
    EXPECT_FALSE(m_mgr.Set(u"DefaultPictureLineStyle", 3));
    EXPECT_FALSE(m_mgr.Set(u"Undo/Redo Levels", &style));
    EXPECT_FALSE(m_mgr.Set(u"DefaultPictureLineStyle", static_cast<IPropHandler*>(nullptr)));
    ASSERT_TRUE(m_mgr.GetConst(u"DefaultPictureLineStyle", stored));
    EXPECT_EQ(stored->m_count, 750);

    // A class that cannot be recreated is refused.
    PlainObject::s_alive = 0;
    FailingThing failing;
    EXPECT_FALSE(m_mgr.Set(u"Broken", &failing));
    // A refused Set must not leave a key without a value behind.
    EXPECT_FALSE(m_mgr.Contains(u"Broken"));
}

TEST_F(VCAttributesMgrTest, ObjectsSurviveTheRoundTrip)
{
    PropThing fallback(u"none", 0);
    m_mgr.Register(u"DefaultBrushFill", &fallback);
    m_mgr.Register(u"DefaultPenFill", &fallback);
    PropThing fill(u"gradient", 3);
    m_mgr.Set(u"DefaultBrushFill", &fill);

    VCAttributesMgr read;
    PropThing readFallback(u"reader's", 1);
    // "DefaultBrushFill" is left unregistered in the reader, so that object has to be built from
    // the tree alone, with no default to give its class.
    read.Register(u"DefaultPenFill", &readFallback);
    RoundTrip(read, false, false);

    const PropThing* brush = nullptr;
    ASSERT_TRUE(read.GetConst(u"DefaultBrushFill", brush));
    EXPECT_TRUE(brush->m_name == u"gradient");
    EXPECT_EQ(brush->m_count, 3);
    const PropThing* pen = nullptr;
    ASSERT_TRUE(read.GetConst(u"DefaultPenFill", pen));
    EXPECT_TRUE(pen->m_name == u"reader's") << "an object at its default is not written";
}

// A copy takes the other store's keys whole: values, defaults, registration
// and objects (copied, not shared), and drops keys only it held.
TEST_F(VCAttributesMgrTest, ACopyTakesEveryKeyWithItsDefaultAndLeavesNoOtherBehind)
{
    PropThing fallback(u"none", 0);
    m_mgr.Register(u"DefaultBrushFill", &fallback);
    PropThing fill(u"gradient", 3);
    m_mgr.Set(u"DefaultBrushFill", &fill);
    m_mgr.Set(u"Undo/Redo Levels", 12);
    // With this the store holds a changed object, a changed plain value, untouched defaults and a
    // key without registration, so the copy meets each kind.
    m_mgr.Set(u"Unregistered", 5);

    VCAttributesMgr copy;
    copy.Register(u"Only Here", 1);
    copy.CopyFrom(m_mgr);
    EXPECT_FALSE(copy.Contains(u"Only Here"));
    int levels = 0;
    EXPECT_TRUE(copy.Get(u"Undo/Redo Levels", levels));
    EXPECT_EQ(levels, 12);
    EXPECT_TRUE(copy.IsRegistered(u"Undo/Redo Levels"));
    EXPECT_FALSE(copy.IsRegistered(u"Unregistered"));
    const PropThing* brush = nullptr;
    ASSERT_TRUE(copy.GetConst(u"DefaultBrushFill", brush));
    const PropThing* original = nullptr;
    ASSERT_TRUE(m_mgr.GetConst(u"DefaultBrushFill", original));
    EXPECT_NE(brush, original);
    EXPECT_EQ(brush->m_count, 3);

    // Written out, both give the same form: the defaults came along.
    VCClassPropertySession mine(nullptr, false, false);
    VCClassPropertySession theirs(nullptr, false, false);
    m_mgr.GetProperties(mine.GetRoot());
    copy.GetProperties(theirs.GetRoot());
    // Values at their default are left out, so a copy that had lost or changed a default would
    // write other keys and the texts would differ.
    EXPECT_EQ(VCPropertyXml::Write(*mine.GetRoot()), VCPropertyXml::Write(*theirs.GetRoot()));
    // Copying a store onto itself must not clear the target first, as that would empty the source
    // too.
    copy.CopyFrom(copy);
    EXPECT_TRUE(copy.Contains(u"Unregistered"));
}
