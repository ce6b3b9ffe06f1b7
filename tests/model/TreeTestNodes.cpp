/*
 * Node classes for tree tests, with two ways to check a tree: Shape renders it as text and
 * LinkFaults names the first link that disagrees with its neighbours. Both follow the child and
 * sibling links and leave the tree as it is. The instance counters are plain statics that nothing
 * here resets.
 */
#include "TreeTestNodes.h"

#include "model/PropertyFunctions.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(TestNode, Tree, VERSIONABLE_SCHEMA | 10)
IMPLEMENT_SERIAL(MarkNode, TestNode, VERSIONABLE_SCHEMA | 10)
IMPLEMENT_SERIAL(SubMarkNode, MarkNode, VERSIONABLE_SCHEMA | 10)
IMPLEMENT_SERIAL(NotANode, VCObject, VERSIONABLE_SCHEMA | 10)

int TestNode::s_live = 0;
int NotANode::s_created = 0;

TestNode::TestNode(int id) : m_id(id)
{
    ++s_live;
}

TestNode::~TestNode()
{
    --s_live;
}

void TestNode::Serialize(CArchive& ar)
{
    // The base part comes first in the archive and the id after it; reading must keep that order.
    Tree::Serialize(ar);
    if (ar.IsStoring())
        ar << m_id;
    else
        ar >> m_id;
}

bool TestNode::GetProperties(IClassProperty* node)
{
    Tree::GetProperties(node);
    WriteIntProperty(node, u"Id", m_id);
    return true;
}

bool TestNode::SetProperties(IClassProperty* node)
{
    Tree::SetProperties(node);
    CP_GetInt(node, u"Id", m_id);
    return true;
}

void RegisterTreeTestClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(TestNode));
    CRuntimeClass::Register(RUNTIME_CLASS(MarkNode));
    CRuntimeClass::Register(RUNTIME_CLASS(SubMarkNode));
    CRuntimeClass::Register(RUNTIME_CLASS(NotANode));
}

namespace {

// The cast also matches classes derived from TestNode, so a MarkNode shows by its id alone and the
// text doesn't tell the classes apart.
std::string Label(const Tree* node)
{
    if (const auto* test = dynamic_cast<const TestNode*>(node))
        return std::to_string(test->m_id);
    return "T";
}

// Writes the node and all below it. The node's own siblings, and the commas between them, are left
// to the caller.
void AppendShape(const Tree* node, std::string& out)
{
    out += Label(node);
    if (const Tree* child = node->GetFirstChild()) {
        out += '(';
        for (; child; child = child->GetNextSibling()) {
            AppendShape(child, out);
            if (child->GetNextSibling())
                out += ',';
        }
        out += ')';
    }
}

// Checks the links below the node, not the node's own. Next links that lead back to an earlier
// child end in a fault as well, because that child can't match two different previous nodes.
std::string SubtreeFaults(const Tree* node)
{
    const Tree* previous = nullptr;
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (child->GetParent() != node)
            return "parent of " + Label(child);
        if (child->GetPreviousSibling() != previous)
            return "previous of " + Label(child);
        std::string inner = SubtreeFaults(child);
        if (!inner.empty())
            return inner;
        previous = child;
    }
    return {};
}

} // namespace

std::string Shape(const Tree* root)
{
    std::string out;
    for (const Tree* node = root; node; node = node->GetNextSibling()) {
        AppendShape(node, out);
        if (node->GetNextSibling())
            out += ',';
    }
    return out;
}

std::string LinkFaults(const Tree* root)
{
    // The root may have siblings before it, so its own previous link is taken as given. Unlike
    // Shape, this needs a root that isn't null.
    const Tree* previous = root->GetPreviousSibling();
    for (const Tree* node = root; node; node = node->GetNextSibling()) {
        if (node->GetParent() != root->GetParent())
            return "parent of " + Label(node);
        if (node->GetPreviousSibling() != previous)
            return "previous of " + Label(node);
        // Only the root can get here without a previous sibling, since later nodes have just
        // matched the node before them.
        if (node->GetParent() && !node->GetPreviousSibling() && node->GetParent()->GetFirstChild() != node)
            return "first child of the parent of " + Label(node);
        std::string inner = SubtreeFaults(node);
        if (!inner.empty())
            return inner;
        previous = node;
    }
    return {};
}
