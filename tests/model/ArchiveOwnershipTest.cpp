#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/Tree.h"
#include "model/connect/Connectable.h"
#include "model/connect/Link.h"
#include "model/connect/Port.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/text/CRoot.h"
#include "model/connect/PortHolder.h"
#include "model/settings/LineStyleTable.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CException.h"
#include "support/RegressionFiles.h"
#include "support/RoundTrip.h"

namespace {

// Counts what an archive creates of it, to see that a refused field made nothing.
class CountedObject : public CObject
{
    DECLARE_SERIAL(CountedObject)

public:
    CountedObject() { ++s_created; }
    void Serialize(CArchive&) override {}
    static int s_created;
};
int CountedObject::s_created = 0;
IMPLEMENT_SERIAL(CountedObject, CObject, 1)

// A plain node that counts how many of it are alive.
class CountedNode : public Tree
{
    DECLARE_SERIAL(CountedNode)

public:
    CountedNode() { ++s_alive; }
    ~CountedNode() override { --s_alive; }
    static int s_alive;
};
int CountedNode::s_alive = 0;
IMPLEMENT_SERIAL(CountedNode, Tree, 1)

// A chain of `count` nodes written by hand, each the only child of the one
// before: the shape no writer could store past its stack.
QByteArray NodeChain(int count)
{
    std::vector<Tree> nodes(static_cast<std::size_t>(count));
    return ArchiveBytes([&](CArchive& ar) {
        for (Tree& node : nodes) {
            ar.WriteClass(RUNTIME_CLASS(Tree));
            ar.MapObject(&node);
            ar << LONG(1);
        }
        for (int i = 0; i < count; ++i)
            ar.WriteObject(nullptr);
    });
}

// A drawable holding a chain of `count` hidden objects, each inside the one before.
QByteArray HiddenChain(int count)
{
    auto outer = std::make_unique<DrawObject>();
    DrawObject* holder = outer.get();
    for (int i = 0; i < count; ++i) {
        auto* hidden = new DrawObject;
        holder->SetHiddenObject(hidden);
        holder = hidden;
    }
    return ArchiveBytes([&](CArchive& ar) { ar.WriteObject(outer.get()); });
}

int ReadDrawObjectCause(const QByteArray& bytes)
{
    return ArchiveLoadCause(bytes, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(Tree)); });
}

class ArchiveOwnershipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CRuntimeClass::Register(RUNTIME_CLASS(CountedObject));
        CRuntimeClass::Register(RUNTIME_CLASS(CountedNode));
        CountedObject::s_created = 0;
        CountedNode::s_alive = 0;
    }
};

} // namespace

// A drawable's hidden object is read after the drawable's own tree part; as
// a child it may not name the drawable that holds it, which is still being
// read.
TEST_F(ArchiveOwnershipTest, AHiddenObjectCannotListItsHolderAsAChild)
{
    auto* outer = new DrawObject;
    auto* hidden = new DrawObject;
    outer->SetHiddenObject(hidden);
    // The cycle exists only while the bytes are written.
    hidden->AppendChild(outer);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(outer); });
    outer->Unlink();
    delete outer;
    // The tree target reads a Tree for an even selector.
    SaveRegression("tree_archive", "hidden-object-owns-holder.bin", bytes, 0);
    EXPECT_EQ(ReadDrawObjectCause(bytes), CArchiveException::badIndex);
}

// A text object's children are its inline objects, which their glyphs own;
// a child no glyph holds belongs to the text object and goes with it.
TEST_F(ArchiveOwnershipTest, ATextObjectsChildThatNoGlyphHoldsGoesWithIt)
{
    auto text = std::make_unique<ArtTextObject>();
    text->AppendChild(new CountedNode);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(text.get()); });
    text.reset();
    EXPECT_EQ(CountedNode::s_alive, 0);

    std::unique_ptr<Tree> read = ArchiveReadObject<Tree>(bytes);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(CountedNode::s_alive, 1);
    read.reset();
    EXPECT_EQ(CountedNode::s_alive, 0);
}

// Children and hidden objects nest on one count, refused past the limit
// however deep the file goes; what the limit allows still reads.
TEST_F(ArchiveOwnershipTest, NestingOfNodesAndHiddenObjectsIsLimited)
{
    struct Case
    {
        const char* name;
        std::function<QByteArray()> bytes;
        int cause;
    };
    const Case cases[] = {
        {"children at the limit", [] { return NodeChain(Tree::kMaxArchiveDepth); }, CArchiveException::none},
        {"children past the limit", [] { return NodeChain(Tree::kMaxArchiveDepth + 1); },
         CArchiveException::badIndex},
        {"300,000 levels of children", [] { return NodeChain(300000); }, CArchiveException::badIndex},
        {"hidden objects at the limit", [] { return HiddenChain(Tree::kMaxArchiveDepth - 1); },
         CArchiveException::none},
        {"hidden objects past the limit", [] { return HiddenChain(Tree::kMaxArchiveDepth); },
         CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadDrawObjectCause(c.bytes()), c.cause);
    }
    SaveRegression("tree_archive", "nodes-nested-past-limit.bin", NodeChain(Tree::kMaxArchiveDepth + 1), 0);
}

// Fields that only point at objects owned elsewhere, or hold nothing
// readable, refuse a new object before it is made.
TEST_F(ArchiveOwnershipTest, ReferenceOnlyFieldsMakeNothing)
{
    DrawObject owner;
    CountedObject picture;
    const auto borderWithPicture = [&](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(Border));
        ar << LONG(1) << LONG(750) << DWORD(0) << LONG(750) << CString(u"Line") << CString(u"Line");
        ar << WORD(0) << true << false;
        ar.WriteObject(&picture);
        ar.WriteObject(nullptr);
    };
    const auto portOwnedByNewObject = [&](CArchive& ar) {
        ar.MapObject(&owner);
        ar << LONG(5);
        ar.WriteCount(1);
        ar << LONG(1);
        ar.WriteObject(&picture);
        ar << CPoint(0, 0);
        ar.WriteCount(0);
    };
    const auto droppedLinkTo = [&](int schema) {
        return [&, schema](CArchive& ar) {
            ar.MapObject(&owner);
            ar << LONG(schema);
            if (schema == 1)
                ar.WriteCount(0);
            ar.WriteCount(1);
            ar << LONG(3) << LONG(0) << LONG(0);
            ar.WriteObject(&owner);
            ar.WriteObject(&picture);
            ar << CPoint(0, 0) << LONG(0);
        };
    };
    struct Case
    {
        const char* name;
        std::function<void(CArchive&)> write;
        std::function<void(CArchive&)> read;
        int cause;
    };
    PortHolder holder(&owner);
    const auto readHolder = [&](CArchive& ar) {
        ar.MapObject(&owner);
        holder.Serialize(ar);
    };
    const Case cases[] = {
        {"a border's picture", borderWithPicture,
         [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(Border)); }, CArchiveException::badClass},
        {"a port's owner", portOwnedByNewObject, readHolder, CArchiveException::badIndex},
        {"a dropped link of schema 1", droppedLinkTo(1), readHolder, CArchiveException::badIndex},
        {"a dropped link of schema 4", droppedLinkTo(4), readHolder, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountedObject::s_created = 0;
        const QByteArray bytes = ArchiveBytes(c.write);
        EXPECT_EQ(ArchiveLoadCause(bytes, c.read), c.cause);
        EXPECT_EQ(CountedObject::s_created, 0);
    }
}

namespace {

// The spread list's own schema number, which its form starts with.
void WriteSpreadArraySchema(CArchive& ar)
{
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
}

} // namespace

// The spread list owns its spreads: loading frees those it replaces, and a
// spread listed twice (which emptying the list would delete twice) is refused.
TEST_F(ArchiveOwnershipTest, TheSpreadListOwnsWhatItLoads)
{
    Spread first, second;
    const QByteArray twice = ArchiveBytes([&](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(SpreadArray));
        WriteSpreadArraySchema(ar);
        ar.WriteCount(2);
        ar.WriteObject(&first);
        ar.WriteObject(&first);
    });
    // A spread array for an odd selector.
    SaveRegression("tree_archive", "spread-listed-twice.bin", twice, 1);
    EXPECT_EQ(ArchiveLoadCause(twice, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(SpreadArray)); }),
              CArchiveException::badIndex);

    DrawObject notASpread;
    const QByteArray other = ArchiveBytes([&](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(SpreadArray));
        WriteSpreadArraySchema(ar);
        ar.WriteCount(1);
        ar.WriteObject(&notASpread);
    });
    EXPECT_EQ(ArchiveLoadCause(other, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(SpreadArray)); }),
              CArchiveException::badClass);

    // Replacing: the old spreads are freed (the leak check sees the rest).
    SpreadArray spreads(nullptr, false);
    spreads.Add(new Spread);
    const QByteArray list = ArchiveBytes([&](CArchive& ar) {
        WriteSpreadArraySchema(ar);
        ar.WriteCount(2);
        ar.WriteObject(&first);
        ar.WriteObject(&second);
    });
    ArchiveLoad(list, [&](CArchive& ar) { spreads.Serialize(ar); });
    EXPECT_EQ(spreads.GetSize(), 2);
    EXPECT_NE(spreads.GetAt(0), nullptr);
}

// The later frame of a chain is stored with the first, inside their layout;
// the tree it stands in names it afterwards, and takes it from the layout.
// A frame read anywhere else is not taken that way: named by two owners,
// it would be deleted twice.
TEST_F(ArchiveOwnershipTest, ATreeTakesAChainsLaterFrameOnlyFromItsLayout)
{
    Story::CRoot root;
    auto* first = new Frame;
    first->AttachStoryLayout(&root, nullptr);
    auto* second = new Frame;
    second->AttachStoryLayout(&root, first->GetFrameLayout());
    first->SetText(CString(u"Across two pages"));
    DrawObject pageOne, pageTwo;
    pageOne.AppendChild(first);
    pageTwo.AppendChild(second);
    const QByteArray chain = ArchiveBytes([&](CArchive& ar) {
        ar.WriteObject(&pageOne);
        ar.WriteObject(&pageTwo);
    });
    {
        std::unique_ptr<Tree> one, two;
        const int cause = ArchiveLoadCause(chain, [&](CArchive& ar) {
            one.reset(static_cast<Tree*>(ar.ReadObject(RUNTIME_CLASS(Tree))));
            two.reset(static_cast<Tree*>(ar.ReadObject(RUNTIME_CLASS(Tree))));
        });
        EXPECT_EQ(cause, CArchiveException::none);
        ASSERT_TRUE(one && two);
        auto* readFirst = dynamic_cast<Frame*>(one->GetFirstChild());
        auto* readSecond = dynamic_cast<Frame*>(two->GetFirstChild());
        ASSERT_TRUE(readFirst && readSecond);
        EXPECT_EQ(readSecond->GetFrameLayout(), readFirst->GetFrameLayout());
        EXPECT_EQ(readFirst->GetFrameLayout()->GetFrame(1), readSecond);
        EXPECT_FALSE(readFirst->GetFrameLayout()->HoldsReadAhead(readSecond)) << "the page took it";
    }

    // The loose frame read whole first, then named as a child: refused.
    auto* loose = new Frame;
    loose->AttachStoryLayout(&root, nullptr);
    DrawObject holder;
    holder.AppendChild(loose);
    const QByteArray named = ArchiveBytes([&](CArchive& ar) {
        ar.WriteObject(loose);
        ar.WriteObject(&holder);
    });
    std::unique_ptr<Tree> alone;
    EXPECT_EQ(ArchiveLoadCause(named,
                               [&](CArchive& ar) {
                                   alone.reset(static_cast<Tree*>(ar.ReadObject(RUNTIME_CLASS(Tree))));
                                   delete ar.ReadObject(RUNTIME_CLASS(Tree));
                               }),
              CArchiveException::badIndex);
}

// The line style table owns its styles: a style listed twice (which the
// table would delete twice) is refused.
TEST_F(ArchiveOwnershipTest, TheLineStyleTableOwnsEachStyleOnce)
{
    VorelGDI::CLineStyleSolid style(3000);
    LineStyleTable table;
    const QByteArray twice = ArchiveBytes([&](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(LineStyleTable));
        // The table read is the archive's first object, as a write of it.
        ar.MapObject(&table);
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
        ar << LONG(2);
        ar.WriteObject(&style);
        ar.WriteObject(&style);
    });
    // The table's archive form is the target's odd selector.
    SaveRegression("line_style_table", "style-listed-twice.bin", twice, 1);
    EXPECT_EQ(ArchiveLoadCause(twice, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(LineStyleTable)); }),
              CArchiveException::badIndex);
}
