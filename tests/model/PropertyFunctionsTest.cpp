/*
 * Pins down what the property functions store for a value and what they leave in a field when
 * reading it back. The bulk is two tables, one for writers and one for readers, each row run in a
 * fresh session and reduced to a short string that is compared with the expected one. Two session
 * flags steer the outcome: one makes writers store values equal to their defaults, the other makes
 * readers fill a field whose key is missing. Objects, embedded properties, doubles, lists and
 * variants have tests of their own, since ownership or parsing matters there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "TreeTestNodes.h"
#include "model/PropertyFunctions.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CVariant.h"

namespace {

enum class Side
{
    Left,
    Right,
    Centre
};

// Used with the plain integer overloads, which take the name table as an argument. The typed
// overloads look up the same names through EnumTraits.
constexpr Kernel::EnumName kSideNames[] = {{0, u"Left"}, {1, u"Right"}, {2, u"Centre"}};

} // namespace

// Stands outside the unnamed namespace because a specialization has to be declared in a namespace
// that encloses the template's own. It also has to come before the tables below, which use the
// enum overloads with Side.
template <> struct Kernel::EnumTraits<Side>
{
    static constexpr Kernel::EnumName c_names[] = {{0, u"Left"}, {1, u"Right"}, {2, u"Centre"}};
};

namespace {

std::string Text(const CString& s)
{
    return s.ToQString().toStdString();
}

// Puts the stored type in front of the value, so that a number written with the wrong type fails
// even when its digits are right: 7 gives int:7 as an int but long:7 as a long. Rectangles and
// scales are spelled out field by field and return early; the rest share the conversion to text at
// the end.
std::string Describe(const CVariant& v)
{
    std::ostringstream out;
    CString text;
    RECT r{};
    CVariant::ScaleValue scale{};
    switch (v.GetType()) {
    case CVariant::Type::Bool:
        out << "bool:";
        break;
    case CVariant::Type::Byte:
        out << "byte:";
        break;
    case CVariant::Type::Int:
        out << "int:";
        break;
    case CVariant::Type::Long:
        out << "long:";
        break;
    case CVariant::Type::ULong:
        out << "ulong:";
        break;
    case CVariant::Type::String:
        out << "string:";
        break;
    case CVariant::Type::Rect:
        v.ToRect(r);
        out << "rect:" << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom;
        return out.str();
    case CVariant::Type::Scale:
        v.ToScale(scale);
        out << "scale:" << scale[0] << ',' << scale[1];
        return out.str();
    default:
        out << "other:";
        break;
    }
    v.ToString(text);
    out << Text(text);
    return out.str();
}

// What the node holds under the key: a value, a child (with its object's
// class and "Id"), or nothing.
std::string Stored(IClassProperty* node, const char16_t* key)
{
    // A value under the key is preferred to a child of the same name. A child holding an object
    // reports its class, one without reports empty, and the Id follows if there is one. A node
    // with id 5 written as an object gives child:TestNode int:5, and embedded properties with id 7
    // give child:empty int:7.
    CVariant value;
    if (node->GetValue(key, value))
        return Describe(value);
    if (auto* child = static_cast<VCClassProperty*>(node->FindChild(key))) {
        std::string out =
            "child:" + (child->HasObject() ? Text(child->GetClassName()) : std::string("empty"));
        if (child->GetValue(u"Id", value))
            out += " " + Describe(value);
        return out;
    }
    return "absent";
}

// Strings are put in quotes so that an empty one stays visible in the outcome. The plus sign in
// the last branch promotes a BYTE to int, so that 7 prints as a digit and not as a control
// character.
template <typename T> std::string Show(const T& v)
{
    std::ostringstream out;
    if constexpr (std::is_same_v<T, CString>)
        out << '"' << Text(v) << '"';
    else if constexpr (std::is_same_v<T, RECT>)
        out << v.left << ',' << v.top << ',' << v.right << ',' << v.bottom;
    else if constexpr (std::is_same_v<T, V2DLtScale>)
        out << v.GetX() << ',' << v.GetY();
    else if constexpr (std::is_enum_v<T>)
        out << static_cast<int>(v);
    else
        out << +v;
    return out.str();
}

using N = IClassProperty*;
using Run = std::function<std::string(N)>;

constexpr RECT kRect{1, 2, 3, 4};
constexpr RECT kOtherRect{5, 6, 7, 8};
// The name is overloaded, and a bare overloaded name cannot be passed to a template that deduces
// its type. The cast picks the LONG version.
constexpr auto kReadLong = static_cast<bool (*)(N, const char16_t*, LONG&, LONG)>(ReadLongPropertyDefault);

// A reader run on key "k" into a field that starts at `start`: "found 5",
// "missing 5".
template <typename T, typename F> Run Reads(T start, F read)
{
    // Each run begins with its own copy of the start value, so the outcome shows whether the
    // reader touched the field. The text joins the answer and the field because the two are
    // independent: a reader may answer false and still have filled in a default.
    return [=](N n) {
        T field = start;
        const bool found = read(n, u"k", field);
        return std::string(found ? "found " : "missing ") + Show(field);
    };
}

template <typename T, typename F, typename D> Run ReadsDefault(T start, F read, D def)
{
    // Binds the default so that readers with four parameters fit the three that Reads calls with.
    return Reads(start, [=](N n, const char16_t* key, T& v) { return read(n, key, v, def); });
}

// The value is captured by copy, as the function runs long after the table was built.
std::function<void(N)> Stores(const CVariant& value)
{
    return [=](N n) { n->SetValue(u"k", value); };
}

// One call to a writer and what the node must hold under the key afterwards. The flag becomes the
// session's write-all setting, so the same call can appear twice with different results.
struct WriteCase
{
    const char* name;
    bool writesAll;
    std::function<void(N)> write; // writes key "k"
    std::string stored;
};

// A value equal to its default is left out unless the session writes all. WriteStringProperty
// treats the empty string as its default, while WriteStringPropertyDefault compares with the one
// given, so an empty string against Un is stored. A DWORD keeps its full range: 0xFFFFFFFF is
// stored as 4294967295 and not as -1.
const WriteCase kWriteCases[] = {
    {"bool equal to default", false, [](N n) { WriteBoolProperty(n, u"k", true, true); }, "absent"},
    {"bool equal to default, write all", true, [](N n) { WriteBoolProperty(n, u"k", true, true); }, "bool:1"},
    {"bool differing", false, [](N n) { WriteBoolProperty(n, u"k", false, true); }, "bool:0"},
    {"int equal to default", false, [](N n) { WriteIntPropertyDefault(n, u"k", 7, 7); }, "absent"},
    {"int equal to default, write all", true, [](N n) { WriteIntPropertyDefault(n, u"k", 7, 7); }, "int:7"},
    {"int differing", false, [](N n) { WriteIntPropertyDefault(n, u"k", -8, 7); }, "int:-8"},
    {"int always written", false, [](N n) { WriteIntProperty(n, u"k", 0); }, "int:0"},
    {"dword equal to default", false, [](N n) { WriteDwordPropertyDefault(n, u"k", 0xFF00FF, 0xFF00FF); },
     "absent"},
    {"dword differing", false, [](N n) { WriteDwordPropertyDefault(n, u"k", 0xFFFFFFFF, 0); },
     "ulong:4294967295"},
    {"empty string", false, [](N n) { WriteStringProperty(n, u"k", CString()); }, "absent"},
    {"empty string, write all", true, [](N n) { WriteStringProperty(n, u"k", CString()); }, "string:"},
    {"string", false, [](N n) { WriteStringProperty(n, u"k", u"abc"); }, "string:abc"},
    {"string equal to default", false, [](N n) { WriteStringPropertyDefault(n, u"k", u"Un", u"Un"); },
     "absent"},
    {"string differing from default", false, [](N n) { WriteStringPropertyDefault(n, u"k", u"", u"Un"); },
     "string:"},
    {"rect equal to default", false, [](N n) { WriteRectProperty(n, u"k", kRect, kRect); }, "absent"},
    {"rect differing", false, [](N n) { WriteRectProperty(n, u"k", kOtherRect, kRect); }, "rect:5,6,7,8"},
    {"two different empty rects differ", false,
     [](N n) {
         // Both rectangles are empty, yet they differ in their fields. The comparison has to be by
         // coordinates, otherwise the position 3,3 would be lost.
         WriteRectProperty(n, u"k", RECT{3, 3, 3, 3}, RECT{});
     },
     "rect:3,3,3,3"},
    {"identity scale", false, [](N n) { WriteScaleProperty(n, u"k", V2DLtScale()); }, "absent"},
    {"identity scale, write all", true, [](N n) { WriteScaleProperty(n, u"k", V2DLtScale()); }, "scale:1,1"},
    {"scale", false, [](N n) { WriteScaleProperty(n, u"k", V2DLtScale(2, 1)); }, "scale:2,1"},
    {"long equal to default", false, [](N n) { WriteLongPropertyDefault(n, u"k", LONG(4), LONG(4)); },
     "absent"},
    {"long differing", false, [](N n) { WriteLongPropertyDefault(n, u"k", LONG(-3), LONG(4)); }, "long:-3"},
    {"long of an enum", false, [](N n) { WriteLongPropertyDefault(n, u"k", Side::Centre, Side::Left); },
     "long:2"},
    {"byte equal to default", false, [](N n) { WriteBytePropertyDefault(n, u"k", 9, 9); }, "absent"},
    {"byte differing", false, [](N n) { WriteBytePropertyDefault(n, u"k", 200, 9); }, "byte:200"},
    {"enum name equal to default", false, [](N n) { CP_PutEnum(n, u"k", Side::Left, Side::Left); }, "absent"},
    {"enum name, write all", true, [](N n) { CP_PutEnum(n, u"k", Side::Left, Side::Left); }, "string:Left"},
    {"enum name", false, [](N n) { CP_PutEnum(n, u"k", 1, 0, kSideNames); }, "string:Right"},
    {"null object", false, [](N n) { WriteObjectProperty(n, u"k", nullptr); }, "absent"},
    {"null object with the flag", false,
     [](N n) { WriteObjectProperty(n, u"k", nullptr, kWriteObjectAlways); }, "child:empty"},
    {"null object, write all", true, [](N n) { WriteObjectProperty(n, u"k", nullptr); }, "child:empty"},
    {"object", false,
     [](N n) {
         // The node lives only for the duration of the call. The check runs later, so the session
         // has to hold the node's properties and not rely on the node itself.
         TestNode node(5);
         WriteObjectProperty(n, u"k", &node);
     },
     "child:TestNode int:5"},
    {"embedded properties", false,
     [](N n) {
         // Embedding writes the properties into the child but records no class, which is why the
         // child counts as empty although it has an Id.
         TestNode node(7);
         EXPECT_TRUE(WriteEmbeddedProperties(n, &node, u"k"));
     },
     "child:empty int:7"},
};

// One read from a node that setup may have prepared. An empty setup stands for a missing key, and
// the flag becomes the session's setting for filling defaults.
struct ReadCase
{
    const char* name;
    bool fillsDefaults;
    std::function<void(N)> setup; // may store key "k"
    Run read;
    std::string outcome;
};

// Defined ahead of the table because objects in one source file are initialized in order, and the
// table copies these values while it is built.
const CVariant kInt(42);
const CVariant kText(u"abc");

// The answer tells whether a usable value was stored, not whether the field changed: a filled
// default still reads as missing. Readers without a default leave the field alone even when the
// session fills. The byte value 300 does not fit and is treated like a missing one, giving 7. An
// unknown enum name differs: the key is there, so the answer is found, and the field takes the
// default, 1 for Right.
const ReadCase kReadCases[] = {
    // Without default: a missing key, or a value of another type, leaves the field.
    {"bool value", false, Stores(CVariant(true)), Reads(false, ReadBoolValue), "found 1"},
    {"bool value missing", true, {}, Reads(true, ReadBoolValue), "missing 1"},
    {"int value", false, Stores(kInt), Reads(-1, CP_GetInt), "found 42"},
    {"int value missing", true, {}, Reads(-1, CP_GetInt), "missing -1"},
    {"int value of another type", true, Stores(kText), Reads(-1, CP_GetInt), "missing -1"},
    {"dword value", false, Stores(kInt), Reads(DWORD(1), CP_GetUInt), "found 42"},
    {"dword value missing", true, {}, Reads(DWORD(1), CP_GetUInt), "missing 1"},
    {"long value", false, Stores(kInt), Reads(LONG(1), ReadLongValue), "found 42"},
    {"long value missing", true, {}, Reads(LONG(1), ReadLongValue), "missing 1"},
    {"string value", false, Stores(kText), Reads(CString(u"x"), ReadStringValue), "found \"abc\""},
    {"string value missing", true, {}, Reads(CString(u"x"), ReadStringValue), "missing \"x\""},
    {"rect value", false, Stores(CVariant(kOtherRect)), Reads(kRect, ReadRectValue), "found 5,6,7,8"},
    {"rect value missing", true, {}, Reads(kRect, ReadRectValue), "missing 1,2,3,4"},
    {"scale value", false, Stores(V2DLtScale(2, 3).ToVariant()), Reads(V2DLtScale(5), ReadScaleValue),
     "found 2,3"},
    {"scale value missing", true, {}, Reads(V2DLtScale(5), ReadScaleValue), "missing 5,5"},
    {"byte value", false, Stores(kInt), Reads(BYTE(1), ReadByteValue), "found 42"},
    {"byte value missing", true, {}, Reads(BYTE(1), ReadByteValue), "missing 1"},

    // With default: a missing key takes the default only when the pass fills defaults.
    {"bool present", true, Stores(CVariant(false)), ReadsDefault(true, ReadBoolProperty, true), "found 0"},
    {"bool missing, not filling", false, {}, ReadsDefault(false, ReadBoolProperty, true), "missing 0"},
    {"bool missing, filling", true, {}, ReadsDefault(false, ReadBoolProperty, true), "missing 1"},
    {"int missing, filling", true, {}, ReadsDefault(5, ReadIntProperty, 0), "missing 0"},
    {"int missing, not filling", false, {}, ReadsDefault(5, ReadIntProperty, 0), "missing 5"},
    {"int with default missing, filling", true, {}, ReadsDefault(5, CP_GetIntDefault, 96), "missing 96"},
    {"int with default present", true, Stores(kInt), ReadsDefault(5, CP_GetIntDefault, 96), "found 42"},
    {"dword missing, filling",
     true,
     {},
     ReadsDefault(DWORD(1), ReadDwordPropertyDefault, 255u),
     "missing 255"},
    {"dword missing, not filling",
     false,
     {},
     ReadsDefault(DWORD(1), ReadDwordPropertyDefault, 255u),
     "missing 1"},
    {"string missing, filling", true, {}, Reads(CString(u"x"), ReadStringProperty), "missing \"\""},
    {"string missing, not filling", false, {}, Reads(CString(u"x"), ReadStringProperty), "missing \"x\""},
    {"string with default missing, filling",
     true,
     {},
     ReadsDefault(CString(u"x"), ReadStringPropertyDefault, CString(u"d")),
     "missing \"d\""},
    {"string with default present", true, Stores(kText),
     ReadsDefault(CString(u"x"), ReadStringPropertyDefault, CString(u"d")), "found \"abc\""},
    {"rect missing, filling", true, {}, ReadsDefault(kOtherRect, ReadRectProperty, kRect), "missing 1,2,3,4"},
    {"rect missing, not filling",
     false,
     {},
     ReadsDefault(kOtherRect, ReadRectProperty, kRect),
     "missing 5,6,7,8"},
    {"scale missing, filling", true, {}, Reads(V2DLtScale(5), ReadScaleProperty), "missing 1,1"},
    {"scale missing, not filling", false, {}, Reads(V2DLtScale(5), ReadScaleProperty), "missing 5,5"},
    {"byte missing, filling", true, {}, ReadsDefault(BYTE(1), ReadBytePropertyDefault, BYTE(7)), "missing 7"},
    {"byte missing, not filling",
     false,
     {},
     ReadsDefault(BYTE(1), ReadBytePropertyDefault, BYTE(7)),
     "missing 1"},
    {"byte out of range", true, Stores(CVariant(300)),
     ReadsDefault(BYTE(1), ReadBytePropertyDefault, BYTE(7)), "missing 7"},

    // Enumerations stored as numbers: a pass that does not fill defaults
    // takes a stored value and leaves a missing one alone.
    {"long present, not filling", false, Stores(kInt), ReadsDefault(LONG(1), kReadLong, 4), "found 42"},
    {"long missing, not filling", false, {}, ReadsDefault(LONG(1), kReadLong, 4), "missing 1"},
    {"long missing, filling", true, {}, ReadsDefault(LONG(1), kReadLong, 4), "missing 4"},
    {"long present, filling", true, Stores(kInt), ReadsDefault(LONG(1), kReadLong, 4), "found 42"},
    {"long of an enum", true, Stores(CVariant::FromLong(1)),
     Reads(Side::Left,
           [](N n, const char16_t* k, Side& v) { return ReadLongPropertyDefault(n, k, v, Side::Centre); }),
     "found 1"},

    // Enumerations stored by name.
    {"enum name known", false, Stores(CVariant(u"Centre")),
     ReadsDefault(Side::Left, CP_GetEnum<Side>, Side::Right), "found 2"},
    {"enum name unknown reads as the default", false, Stores(CVariant(u"Middle")),
     ReadsDefault(Side::Left, CP_GetEnum<Side>, Side::Right), "found 1"},
    {"enum name missing, not filling",
     false,
     {},
     ReadsDefault(Side::Centre, CP_GetEnum<Side>, Side::Right),
     "missing 2"},
    {"enum name missing, filling",
     true,
     {},
     Reads(2, [](N n, const char16_t* k, int& v) { return CP_GetEnum(n, k, v, 0, kSideNames); }),
     "missing 0"},
};

// Compares the number of live test nodes before and after each test, so a node that a property
// function leaks or deletes twice makes the test fail even if all its values were right.
class PropertyFunctionsTest : public ::testing::Test
{
protected:
    // Reading an object creates it from its stored class name, so the classes have to be
    // registered before the first test. Once for the suite is enough.
    static void SetUpTestSuite() { RegisterTreeTestClasses(); }
    void SetUp() override { m_liveAtStart = TestNode::s_live; }
    void TearDown() override { EXPECT_EQ(TestNode::s_live, m_liveAtStart); }

    int m_liveAtStart = 0;
};

TEST_F(PropertyFunctionsTest, Writers)
{
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        // Each row gets a session of its own, as all rows use the same key and the write-all
        // setting belongs to the session.
        VCClassPropertySession session(nullptr, c.writesAll, false);
        c.write(session.GetRoot());
        EXPECT_EQ(Stored(session.GetRoot(), u"k"), c.stored);
    }
}

TEST_F(PropertyFunctionsTest, Readers)
{
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        VCClassPropertySession session(nullptr, false, c.fillsDefaults);
        // Calling an empty std::function throws, so rows without a setup are skipped here.
        if (c.setup)
            c.setup(session.GetRoot());
        EXPECT_EQ(c.read(session.GetRoot()), c.outcome);
    }
}

TEST_F(PropertyFunctionsTest, EmbeddedPropertiesUnderAKeyAndInTheNodeItself)
{
    VCClassPropertySession session;
    IClassProperty* node = session.GetRoot();
    TestNode written(7);
    ASSERT_TRUE(WriteEmbeddedProperties(node, &written, u"k"));
    // A null key writes into the node itself. The child k made just before stays beside it, so
    // both forms are read back from the same node below.
    ASSERT_TRUE(WriteEmbeddedProperties(node, &written, nullptr));
    EXPECT_FALSE(static_cast<VCClassProperty*>(node->FindChild(u"k"))->HasObject());

    TestNode underKey(1);
    EXPECT_TRUE(ReadEmbeddedProperties(node, &underKey, u"k"));
    EXPECT_EQ(underKey.m_id, 7);
    TestNode itself(1);
    EXPECT_TRUE(ReadEmbeddedProperties(node, &itself, nullptr));
    EXPECT_EQ(itself.m_id, 7);
    TestNode missing(1);
    EXPECT_FALSE(ReadEmbeddedProperties(node, &missing, u"absent"));
    // With no child under the key the object is left as it was, id 1, and the answer is false.
    EXPECT_EQ(missing.m_id, 1);
    EXPECT_FALSE(WriteEmbeddedProperties(node, nullptr, u"none"));
    // A null object answers false and must not leave an empty child behind.
    EXPECT_EQ(node->FindChild(u"none"), nullptr);
}

// ReadObjectProperty: "old" is the object the field holds before the read.
struct ObjectCase
{
    const char* name;
    const char* storedClass; // null: the key is missing
    bool hasOld;
    bool answer;
    int fieldId; // the id of the object the field ends with; 0 none
};

TEST_F(PropertyFunctionsTest, ReadObjectProperty)
{
    // The answer says whether the field holds an object at the end, not whether one was read: a
    // kept old object still gives true. A stored object is accepted if its class is the field's
    // class or derived from it, hence MarkNode replaces a TestNode while Tree, which is no
    // TestNode, does not.
    const ObjectCase cases[] = {
        {"missing key keeps the old object", nullptr, true, true, 1},
        {"missing key without an old object", nullptr, false, false, 0},
        {"an object of the class replaces the old one", "TestNode", true, true, 9},
        {"an object of a derived class", "MarkNode", true, true, 9},
        {"an object of another class keeps the old one", "Tree", true, true, 1},
        {"an object that is no node keeps the old one", "NotANode", true, true, 1},
        {"an object of another class without an old one", "Tree", false, false, 0},
        {"an empty child keeps the old one", "", true, true, 1},
    };
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.name);
        VCClassPropertySession session;
        IClassProperty* node = session.GetRoot();
        TestNode stored(9);
        Tree plain;
        NotANode stranger;
        // A null class means no child at all, an empty one a child without an object. These are
        // two different cases for the reader, though both keep the old object.
        if (c.storedClass) {
            IClassProperty* child = node->AddChild(u"k");
            // Copied into a std::string so that the comparisons below are by content and not by
            // pointer.
            const std::string cls = c.storedClass;
            if (cls == "Tree")
                child->PutObject("Tree", &plain);
            else if (cls == "NotANode")
                child->PutObject("NotANode", &stranger);
            else if (!cls.empty())
                child->PutObject(c.storedClass, &stored);
        }
        // Both counts are taken after the source objects exist and before the old object is made.
        // One live node more than this is therefore the object in the field, and any further one
        // would be a leak.
        const int created = NotANode::s_created;
        const int live = TestNode::s_live;
        TestNode* field = c.hasOld ? new TestNode(1) : nullptr;
        EXPECT_EQ(ReadObjectProperty(node, u"k", field), c.answer);
        EXPECT_EQ(field ? field->m_id : 0, c.fieldId);
        // The replaced old object was deleted; nothing of another class stays.
        EXPECT_EQ(TestNode::s_live, live + (c.fieldId ? 1 : 0));
        // An object of an unrelated class must not even be constructed. The class has to be
        // checked from its name before anything is created.
        EXPECT_EQ(NotANode::s_created, created);
        // The field owns whatever it ends with, either the old object or the new one. Deleting
        // null does nothing, which covers the rows that end without an object.
        delete field;
    }
}

TEST_F(PropertyFunctionsTest, ObjectsRoundTripUnderAKeyAndInTheNodeItself)
{
    VCClassPropertySession session;
    IClassProperty* node = session.GetRoot();
    // The node has a child of its own, so the trip covers the tree below an object and not just
    // its own properties.
    MarkNode original(12);
    original.AppendChild(new TestNode(13));
    WriteObjectProperty(node, u"Object", &original);
    // With a null key the object goes into the node it is given, here the new child Inner, and not
    // into a further child.
    WriteObjectProperty(node->AddChild(u"Inner"), nullptr, &original);

    TestNode* underKey = nullptr;
    ASSERT_TRUE(ReadObjectProperty(node, u"Object", underKey));
    std::unique_ptr<TestNode> keyed(underKey);
    // The field is a TestNode pointer, but the object created is of the stored class. The derived
    // class must not be cut down to the type of the pointer.
    EXPECT_TRUE(keyed->IsKindOf(RUNTIME_CLASS(MarkNode)));
    EXPECT_EQ(Shape(keyed.get()), "12(13)");

    // A pointer to the base class can take the object as well. The unique_ptr then owns it, since
    // the caller has to delete what was read.
    Tree* itself = nullptr;
    ASSERT_TRUE(ReadObjectProperty(node->FindChild(u"Inner"), nullptr, itself));
    std::unique_ptr<Tree> inner(itself);
    EXPECT_EQ(Shape(inner.get()), "12(13)");
}

} // namespace

// A double that is not finite counts as no value at all: the reader treats NaN like a missing key
// and fills the default only when the session says so.
TEST(DoublePropertyTest, DoublesLeaveOutTheDefaultAndRefuseWhatIsNotFinite)
{
    VCClassPropertySession writing;
    VCClassProperty* node = writing.GetRoot();
    WriteDoublePropertyDefault(node, u"Same", 0.5, 0.5);
    WriteDoublePropertyDefault(node, u"Other", 0.25, 0.5);
    // Stored directly and not through the writer, so that the reader is tested with a value it has
    // to reject.
    node->SetValue(u"Broken", CVariant(std::numeric_limits<double>::quiet_NaN()));
    CVariant stored;
    EXPECT_FALSE(node->GetValue(u"Same", stored));

    struct Case
    {
        const char16_t* key;
        bool fillsDefaults;
        bool found;
        double expected;
    };
    // The 9.0 is the value the field starts with, so it marks the rows where the reader must not
    // touch it. Both Same and Broken end at the default of 0.5 once the session fills defaults.
    const Case cases[] = {
        {u"Other", false, true, 0.25}, {u"Same", false, false, 9.0}, {u"Same", true, false, 0.5},
        {u"Broken", false, false, 9.0}, {u"Broken", true, false, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(CString(c.key)));
        VCClassPropertySession reading(nullptr, false, c.fillsDefaults);
        VCClassProperty* source = reading.GetRoot();
        CVariant value;
        // The fill setting is fixed when a session is created, so each row copies the value into a
        // new session. Same was never written, nothing is copied for it, and the reader sees a
        // missing key.
        if (node->GetValue(c.key, value))
            source->SetValue(c.key, value);
        double field = 9.0;
        EXPECT_EQ(ReadDoublePropertyDefault(source, c.key, field, 0.5), c.found);
        EXPECT_EQ(field, c.expected);
    }
}

TEST(ValueChildTest, IntegersInChildrenOfTheirOwn)
{
    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* root = session.GetRoot();
    // Each number gets a child with the given name and is stored there under the key Value. The
    // signed form keeps its sign, and the unsigned one keeps the top bit: 0xFFFFFFF0 is
    // 4294967280, which would be negative as an int.
    CP_PutIntValue(root, u"_second", -7);
    CP_PutUIntValue(root, u"_first", 0xFFFFFFF0u);
    EXPECT_EQ(Stored(root->FindChild(u"_second"), u"Value"), "int:-7");
    EXPECT_EQ(Stored(root->FindChild(u"_first"), u"Value"), "ulong:4294967280");

    int flag = 3;
    DWORD hash = 0;
    EXPECT_TRUE(CP_GetIntValue(root, u"_second", flag));
    EXPECT_TRUE(CP_GetUIntValue(root, u"_first", hash));
    EXPECT_EQ(flag, -7);
    EXPECT_EQ(hash, 0xFFFFFFF0u);
    // The node itself when no name is given.
    EXPECT_TRUE(CP_GetIntValue(root->FindChild(u"_second"), nullptr, flag));

    int untouched = 42;
    EXPECT_FALSE(CP_GetIntValue(root, u"_missing", untouched));
    // A child that exists but has no Value is no better than a missing one: the answer is false
    // and the variable keeps its 42.
    root->AddChild(u"_empty");
    EXPECT_FALSE(CP_GetIntValue(root, u"_empty", untouched));
    EXPECT_EQ(untouched, 42);
}

TEST(StringArrayTest, EmptyListsWriteNothingAndListsComeBackInOrder)
{
    struct Case
    {
        const char* name;
        std::vector<CString> written;
        bool childExpected;
        std::vector<CString> read; // into a list holding "old"
    };
    // An empty list leaves no trace, so on reading it cannot be told from a list that was not
    // written, and the target keeps its old content. A list with one empty string does make a
    // child and replaces the content. The quotes in the last row check that such characters pass
    // through unchanged.
    const std::vector<Case> cases = {
        {"empty list", {}, false, {CString(u"old")}},
        {"one empty string", {CString()}, true, {CString()}},
        {"several in order", {CString(u"b"), CString(u"a"), CString(u"\"q\"")}, true,
         {CString(u"b"), CString(u"a"), CString(u"\"q\"")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VCClassPropertySession session(nullptr, false, false);
        CP_PutStringArray(session.GetRoot(), u"List", c.written);
        EXPECT_EQ(session.GetRoot()->FindChild(u"List") != nullptr, c.childExpected);
        std::vector<CString> list{CString(u"old")};
        // True even where no child exists, so the answer does not tell whether a list was stored.
        EXPECT_TRUE(CP_GetStringArray(session.GetRoot(), u"List", list));
        EXPECT_EQ(list, c.read);
    }
    // A present but empty child empties the list.
    VCClassPropertySession session(nullptr, false, false);
    // This differs from the first row above: there the child was absent and the old entry stayed,
    // here the child exists without entries and the list is cleared.
    session.GetRoot()->AddChild(u"List");
    std::vector<CString> list{CString(u"old")};
    CP_GetStringArray(session.GetRoot(), u"List", list);
    EXPECT_TRUE(list.empty());
}

// A number list is one value, its blank-separated digits; anything else in
// the value empties the list and answers false.
TEST(PropertyFunctions, NumberListsAsOneValue)
{
    struct Case
    {
        CVariant value;
        bool ok;
        std::vector<UINT> list;
    };
    // The largest UINT, 4294967295, is accepted and one more is refused instead of wrapping to 0.
    // Two blanks in a row are fine, signs are not, not even a plus. The number 7 is refused
    // because the variant is not a string, and an empty variant is refused while the form written
    // for an empty list is accepted.
    const Case cases[] = {
        {UIntArrayToVariant({0, 2, 4294967295u}), true, {0, 2, 4294967295u}},
        {UIntArrayToVariant({}), true, {}},
        {CVariant(CString(u"1  2")), true, {1, 2}},
        {CVariant(CString(u"1 -2")), false, {}},
        {CVariant(CString(u"4294967296")), false, {}},
        {CVariant(CString(u"+3")), false, {}},
        {CVariant(CString(u"7 x")), false, {}},
        {CVariant(7), false, {}},
        {CVariant(), false, {}},
    };
    for (const Case& c : cases) {
        // Two entries are in the list beforehand, so the rows that fail show that it is emptied
        // and not merely left alone or half filled.
        std::vector<UINT> list{9, 9};
        EXPECT_EQ(VariantToUIntArray(c.value, list), c.ok);
        EXPECT_EQ(list, c.list);
    }
}

TEST(PropertyFunctions, AVariantMissingIsEmptiedOnlyWhenDefaultsAreFilled)
{
    for (const bool fills : {false, true}) {
        VCClassPropertySession session(nullptr, false, fills);
        CVariant value(5);
        // The answer is false in both sessions. What differs is the variable: it keeps its 5 in
        // one and becomes empty in the other.
        EXPECT_FALSE(CP_GetVariant(session.GetRoot(), u"Value", value));
        EXPECT_EQ(value.IsEmpty(), fills);
        CP_PutVariant(session.GetRoot(), u"Value", CVariant(CString(u"x")));
        EXPECT_TRUE(CP_GetVariant(session.GetRoot(), u"Value", value));
        EXPECT_EQ(value, CVariant(CString(u"x")));
    }
}
