#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/CObArray.h"

namespace {

// A node with one field of each kind: an owned child, a shared object it
// does not own, and an owner link. A negative id fails the read once every
// field is in.
class OwnNode : public CObject
{
    DECLARE_SERIAL(OwnNode)

public:
    OwnNode() { ++s_live; }
    explicit OwnNode(LONG id) : OwnNode() { m_id = id; }
    ~OwnNode() override
    {
        delete m_child;
        --s_live;
    }

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_id;
            ar.WriteObject(m_child);
            ar.WriteObject(m_shared);
            ar.WriteObject(m_owner);
            return;
        }
        ar >> m_id;
        m_child = static_cast<OwnNode*>(ar.ReadNewObject(RUNTIME_CLASS(OwnNode)));
        m_shared = static_cast<OwnNode*>(ar.ReadObject(RUNTIME_CLASS(OwnNode)));
        m_owner = static_cast<OwnNode*>(ar.ReadBackReference(RUNTIME_CLASS(OwnNode)));
        if (m_id < 0)
            throw CArchiveException(CArchiveException::genericException);
    }

    LONG m_id = 0;
    OwnNode* m_child = nullptr;
    OwnNode* m_shared = nullptr;
    OwnNode* m_owner = nullptr;
    static int s_live;
};
int OwnNode::s_live = 0;
IMPLEMENT_SERIAL(OwnNode, CObject, 1)

// Nests its child under a level of its own kind, limited to three.
class NestNode : public CObject
{
    DECLARE_SERIAL(NestNode)

public:
    static constexpr int kLimit = 3;
    ~NestNode() override { delete m_child; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteObject(m_child);
            return;
        }
        const CArchiveNesting level(ar, RUNTIME_CLASS(NestNode), kLimit);
        m_child = static_cast<NestNode*>(ar.ReadNewObject(RUNTIME_CLASS(NestNode)));
    }
    NestNode* m_child = nullptr;
};
IMPLEMENT_SERIAL(NestNode, CObject, 1)

// An array that owns its nodes, as the document's spread list does.
class OwnNodeArray : public CObArray
{
public:
    ~OwnNodeArray() override
    {
        for (CObject* object : m_data)
            delete object;
    }

protected:
    bool OwnsElements() const override { return true; }
    const CRuntimeClass* GetElementClass() const override { return RUNTIME_CLASS(OwnNode); }
};

QByteArray Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

// The cause the read throws; -1 when it throws none.
int LoadCause(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    try {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        read(ar);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return -1;
}

// The head of an OwnNode written by hand: its class and index (so that the
// fields after it can refer back to `key`), then its id.
void WriteNodeHead(CArchive& ar, const CObject* key, LONG id)
{
    ar.WriteClass(RUNTIME_CLASS(OwnNode));
    ar.MapObject(key);
    ar << id;
}

class CArchiveOwnershipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CRuntimeClass::Register(RUNTIME_CLASS(OwnNode));
        CRuntimeClass::Register(RUNTIME_CLASS(NestNode));
        OwnNode::s_live = 0;
    }
    void TearDown() override { EXPECT_EQ(OwnNode::s_live, 0) << "nodes leaked or were deleted twice"; }
};

} // namespace

// An object whose read is still running may be named only by an owner
// link; as an owned or shared field it would hold itself, and a failing
// read would delete it twice.
TEST_F(CArchiveOwnershipTest, AnObjectStillBeingReadIsReachedOnlyThroughOwnerLinks)
{
    OwnNode root(1), earlier(2);
    struct Case
    {
        const char* name;
        std::function<void(CArchive&)> write;
        int cause;
    };
    const Case cases[] = {
        {"owned field names the node itself",
         [&](CArchive& ar) {
             WriteNodeHead(ar, &root, 1);
             ar.WriteObject(&root);
         },
         CArchiveException::badIndex},
        {"shared field names the node itself",
         [&](CArchive& ar) {
             WriteNodeHead(ar, &root, 1);
             ar.WriteObject(nullptr);
             ar.WriteObject(&root);
         },
         CArchiveException::badIndex},
        {"a child's shared field names its parent",
         [&](CArchive& ar) {
             WriteNodeHead(ar, &root, 1);
             WriteNodeHead(ar, &earlier, 2);
             ar.WriteObject(nullptr);
             ar.WriteObject(&root);
         },
         CArchiveException::badIndex},
        {"owner link to the node itself, then the read fails",
         [&](CArchive& ar) {
             WriteNodeHead(ar, &root, -1);
             ar.WriteObject(nullptr);
             ar.WriteObject(nullptr);
             ar.WriteObject(&root);
         },
         CArchiveException::genericException},
        {"a child fails after linking to its parent",
         [&](CArchive& ar) {
             WriteNodeHead(ar, &root, 1);
             WriteNodeHead(ar, &earlier, -2);
             ar.WriteObject(nullptr);
             ar.WriteObject(nullptr);
             ar.WriteObject(&root);
         },
         CArchiveException::genericException},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = Store(c.write);
        EXPECT_EQ(LoadCause(bytes, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(OwnNode)); }), c.cause);
        EXPECT_EQ(OwnNode::s_live, 2);
    }
}

TEST_F(CArchiveOwnershipTest, FinishedObjectsAreSharedAndOwnersLinkedBack)
{
    // A child that links back to its parent, and a shared node read before.
    auto* parent = new OwnNode(1);
    parent->m_child = new OwnNode(2);
    parent->m_child->m_owner = parent;
    OwnNode shared(3);
    parent->m_shared = &shared;
    const QByteArray bytes = Store([&](CArchive& ar) {
        ar.WriteObject(&shared);
        ar.WriteObject(parent);
    });
    delete parent;
    ASSERT_EQ(LoadCause(bytes,
                        [](CArchive& ar) {
                            std::unique_ptr<CObject> first(ar.ReadObject(RUNTIME_CLASS(OwnNode)));
                            std::unique_ptr<OwnNode> read(
                                static_cast<OwnNode*>(ar.ReadObject(RUNTIME_CLASS(OwnNode))));
                            EXPECT_EQ(read->m_shared, first.get());
                            ASSERT_NE(read->m_child, nullptr);
                            EXPECT_EQ(read->m_child->m_owner, read.get());
                            EXPECT_EQ(ar.GetRemaining(), 0u);
                        }),
              -1);
    // The shared node as an owned field: refused, as it has an owner.
    OwnNode key(4);
    const QByteArray owned = Store([&](CArchive& ar) {
        ar.WriteObject(&shared);
        WriteNodeHead(ar, &key, 1);
        ar.WriteObject(&shared);
    });
    EXPECT_EQ(LoadCause(owned,
                        [](CArchive& ar) {
                            std::unique_ptr<CObject> first(ar.ReadObject(RUNTIME_CLASS(OwnNode)));
                            delete ar.ReadObject(RUNTIME_CLASS(OwnNode));
                        }),
              CArchiveException::badIndex);
}

TEST_F(CArchiveOwnershipTest, NestingPastTheLimitIsRefusedAndLevelsAreLeftOnError)
{
    // A chain of `depth` nodes, each the child of the one before.
    const auto chain = [](int depth) {
        std::vector<NestNode> nodes(static_cast<std::size_t>(depth));
        return Store([&](CArchive& ar) {
            for (NestNode& node : nodes) {
                ar.WriteClass(RUNTIME_CLASS(NestNode));
                ar.MapObject(&node);
            }
            ar.WriteObject(nullptr);
        });
    };
    const auto read = [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(NestNode)); };
    // The outermost node reads its child at level 1.
    EXPECT_EQ(LoadCause(chain(NestNode::kLimit), read), -1);
    EXPECT_EQ(LoadCause(chain(NestNode::kLimit + 1), read), CArchiveException::badIndex);
    EXPECT_EQ(LoadCause(chain(100000), read), CArchiveException::badIndex);

    // A refused chain leaves no level behind, and each kind counts apart.
    CMemFile file(chain(NestNode::kLimit + 1));
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(read(ar), CArchiveException);
    const auto enter = [&](const CRuntimeClass* kind) { const CArchiveNesting level(ar, kind, 1); };
    EXPECT_NO_THROW(enter(RUNTIME_CLASS(NestNode)));
    const CArchiveNesting held(ar, RUNTIME_CLASS(OwnNode), 1);
    EXPECT_NO_THROW(enter(RUNTIME_CLASS(NestNode)));
    EXPECT_THROW(enter(RUNTIME_CLASS(OwnNode)), CArchiveException);
}

// Loading an object array reads every element before anything changes; an
// element must be new (one listed twice would be deleted twice by an owning
// array) and of the element class.
TEST_F(CArchiveOwnershipTest, ObjectArraysLoadNewElementsOrNothing)
{
    OwnNode a(1), b(2);
    struct Case
    {
        const char* name;
        std::function<void(CArchive&)> write;
        int cause;
    };
    const Case cases[] = {
        {"two new elements",
         [&](CArchive& ar) {
             ar.WriteCount(2);
             ar.WriteObject(&a);
             ar.WriteObject(&b);
         },
         -1},
        {"an element listed twice",
         [&](CArchive& ar) {
             ar.WriteCount(2);
             ar.WriteObject(&a);
             ar.WriteObject(&a);
         },
         CArchiveException::badIndex},
        {"an element that fails after one was read",
         [&](CArchive& ar) {
             ar.WriteCount(2);
             ar.WriteObject(&a);
             WriteNodeHead(ar, &b, -2);
             for (int i = 0; i < 3; ++i)
                 ar.WriteObject(nullptr);
         },
         CArchiveException::genericException},
        {"an element of another class",
         [&](CArchive& ar) {
             NestNode stranger;
             ar.WriteCount(1);
             ar.WriteObject(&stranger);
         },
         CArchiveException::badClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = Store(c.write);
        OwnNodeArray array;
        auto* held = new OwnNode(9);
        array.Add(held);
        const int live = OwnNode::s_live;
        EXPECT_EQ(LoadCause(bytes, [&](CArchive& ar) { array.Serialize(ar); }), c.cause);
        if (c.cause == -1) {
            // The old element was freed, the two read are held.
            ASSERT_EQ(array.GetSize(), 2);
            EXPECT_EQ(static_cast<OwnNode*>(array[1])->m_id, 2);
            EXPECT_EQ(OwnNode::s_live, live + 1);
        } else {
            ASSERT_EQ(array.GetSize(), 1);
            EXPECT_EQ(array[0], held);
            EXPECT_EQ(OwnNode::s_live, live);
        }
    }
}
