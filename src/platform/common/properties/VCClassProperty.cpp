/*
 * Keeps a node's values and children in the order they were added and finds values by a scan or,
 * in larger nodes, through an index of positions. An object is stored by noting its class name and
 * letting it fill the node; it is read by creating the registered class and handing it the node.
 * Nodes hold plain pointers to their parent and to the tree's root, where the session is found, so
 * code that moves children must keep both right. Names and found classes are remembered separately
 * by each thread.
 */
#include "platform/common/properties/VCClassProperty.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/common/threads/OrderedParallelBuild.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/kernel/RememberedCast.h"
#include "platform/mfc/CObject.h"

namespace {

// A key written in code against a stored one, without measuring it first.
bool SameKey(const CString& stored, const char16_t* name)
{
    const QChar* units = stored.ToQString().constData();
    const qsizetype size = stored.GetLength();
    // The zero test stops at the end of a shorter name before anything past it is read. A longer
    // name fails the last test: stored "ab" against "abc" passes the loop and stops at the "c".
    for (qsizetype i = 0; i < size; ++i)
        if (name[i] == 0 || name[i] != units[i].unicode())
            return false;
    return name[size] == 0;
}

// Keys and class names recur all through a tree: nodes hold shared copies,
// so that a tree of many nodes is not as many small strings to make and
// free. Each thread shares copies of its own (bounded; names past the bound
// or longer than kMaxSharedLength stay unshared), so that no lookup takes a
// lock and threads writing trees at once do not all count references on
// the same texts. A tree keeps its names when the thread that made it ends.
constexpr std::size_t kMaxRemembered = 4096;
constexpr int kMaxSharedLength = 64;

CString SharedKey(const CString& name)
{
    thread_local std::unordered_set<CString> shared;
    if (name.GetLength() > kMaxSharedLength)
        return name;
    if (const auto it = shared.find(name); it != shared.end())
        return *it;
    // Clearing drops only this thread's hold on the copies: nodes keep the ones they have, and
    // names seen later start new shared copies.
    if (shared.size() >= kMaxRemembered)
        shared.clear();
    // A copy of its own: the caller's text may be shared with other threads.
    const CString key(QString(name.ToQString().constData(), name.GetLength()));
    shared.insert(key);
    return key;
}

// Keys and class names written in code, by their address. The text is
// compared each time, since an address may come to hold another.
CString SharedKey(const char16_t* name)
{
    thread_local std::unordered_map<const char16_t*, CString> remembered;
    if (const auto it = remembered.find(name); it != remembered.end() && SameKey(it->second, name))
        return it->second;
    CString key(name);
    if (key.GetLength() > kMaxSharedLength)
        return key;
    if (remembered.size() >= kMaxRemembered)
        remembered.clear();
    // A plain insert would keep the old entry when the address is already remembered with another
    // text, and each later call would then miss.
    remembered.insert_or_assign(name, key);
    return key;
}

// A class name as the code gives it (ASCII).
CString SharedClassName(const char* name)
{
    thread_local std::unordered_map<const char*, CString> remembered;
    if (const auto it = remembered.find(name);
        it != remembered.end() && it->second.ToQString() == QLatin1StringView(name))
        return it->second;
    const CString className = CString::FromUtf8(name);
    if (remembered.size() >= kMaxRemembered)
        remembered.clear();
    remembered.insert_or_assign(name, className);
    return className;
}

// The registered class of a stored class name. Each thread remembers the
// classes it found last: a registration never goes or changes, so a class
// once found stays the answer (a name not found is asked again, as its class
// may be registered later).
const CRuntimeClass* FindRegisteredClass(const CString& className)
{
    struct Remembered
    {
        // Held, so that no other text can come to lie at its address.
        CString name;
        const CRuntimeClass* cls = nullptr;
    };
    constexpr std::size_t kMaxRemembered = 1024;
    thread_local std::unordered_map<const QChar*, Remembered> remembered;
    // A read tree shares each class name's text: its address finds it.
    const QChar* const address = className.ToQString().constData();
    if (const auto it = remembered.find(address); it != remembered.end() && it->second.name == className)
        return it->second.cls;
    // Class names are short ASCII: looked up without making a string.
    char ascii[128];
    const QString& name = className.ToQString();
    // A size below 128 leaves room for the closing zero: 127 characters fill the buffer exactly. A
    // zero inside the name is refused as well, since it would cut the name short.
    const bool plain = name.size() < qsizetype(sizeof ascii) &&
                       std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() > 0 && c.unicode() < 0x80; });
    if (plain) {
        for (qsizetype i = 0; i < name.size(); ++i)
            ascii[i] = static_cast<char>(name[i].unicode());
        ascii[name.size()] = 0;
    }
    // The UTF-8 copy made for any other name lives until this statement ends, so its pointer is
    // good for the whole call.
    const CRuntimeClass* cls = CRuntimeClass::FromName(plain ? ascii : className.ToUtf8().constData());
    if (cls) {
        if (remembered.size() >= kMaxRemembered)
            remembered.clear();
        remembered.insert_or_assign(address, Remembered{className, cls});
    }
    return cls;
}

} // namespace

VCClassProperty::VCClassProperty(VCClassPropertySession* session) : m_session(session)
{
}

VCClassProperty::~VCClassProperty() = default;

IClassProperty* VCClassProperty::FindChild(const CString& name) const
{
    // Where several children share the name, the first one added answers; GetChildren gives the
    // whole list.
    for (const auto& [childName, child] : m_children)
        if (childName == name)
            return child.get();
    return nullptr;
}

void VCClassProperty::GetChildren(const CString& name, QVector<IClassProperty*>& out) const
{
    out.clear();
    for (const auto& [childName, child] : m_children)
        if (childName == name)
            out.append(child.get());
}

IClassProperty* VCClassProperty::FindChild(const char16_t* name) const
{
    for (const auto& [childName, child] : m_children)
        if (SameKey(childName, name))
            return child.get();
    return nullptr;
}

void VCClassProperty::GetChildren(const char16_t* name, QVector<IClassProperty*>& out) const
{
    out.clear();
    // Counted first: a long list is then made in one piece.
    qsizetype count = 0;
    for (const auto& child : m_children)
        count += SameKey(child.first, name) ? 1 : 0;
    if (count == 0)
        return;
    out.reserve(count);
    for (const auto& [childName, child] : m_children)
        if (SameKey(childName, name))
            out.append(child.get());
}

int VCClassProperty::FindValueIndex(const CString& name) const
{
    // The size alone decides where to look: up to 12 values the index is empty and must not be
    // asked. AddValue and RebuildIndex keep to the same limit, so a change to one of them must be
    // made in all.
    if (m_values.size() <= kLinearLookupLimit) {
        for (int i = 0; i < static_cast<int>(m_values.size()); ++i)
            if (m_values[i].first == name)
                return i;
        return -1;
    }
    const auto it = m_index.constFind(name);
    return it == m_index.constEnd() ? -1 : *it;
}

int VCClassProperty::FindValueIndex(const char16_t* name) const
{
    if (m_values.size() <= kLinearLookupLimit) {
        for (int i = 0; i < static_cast<int>(m_values.size()); ++i)
            if (SameKey(m_values[i].first, name))
                return i;
        return -1;
    }
    const qsizetype length = static_cast<qsizetype>(std::char_traits<char16_t>::length(name));
    // The key wraps the caller's text without copying it. That is enough here because it is used
    // for this lookup only; it must not be stored in the node.
    const auto it = m_index.constFind(CString(QString::fromRawData(reinterpret_cast<const QChar*>(name), length)));
    return it == m_index.constEnd() ? -1 : *it;
}

void VCClassProperty::RebuildIndex()
{
    // Cleared before the size test, so that a node going from 13 values to 12 is left with an
    // empty index and is scanned again.
    m_index.clear();
    if (m_values.size() <= kLinearLookupLimit)
        return;
    m_index.reserve(static_cast<qsizetype>(m_values.size()));
    for (int i = 0; i < static_cast<int>(m_values.size()); ++i)
        m_index.insert(m_values[i].first, i);
}

bool VCClassProperty::GetValue(const CString& name, CVariant& out) const
{
    // For a missing name, out keeps what the caller had in it.
    const int index = FindValueIndex(name);
    if (index < 0)
        return false;
    out = m_values[index].second;
    return true;
}

bool VCClassProperty::GetValue(const char16_t* name, CVariant& out) const
{
    const int index = FindValueIndex(name);
    if (index < 0)
        return false;
    out = m_values[index].second;
    return true;
}

bool VCClassProperty::FillsDefaults() const
{
    const VCClassPropertySession* session = GetSession();
    return session && session->FillsDefaults();
}

bool VCClassProperty::WritesAllValues() const
{
    const VCClassPropertySession* session = GetSession();
    return session && session->WritesAllValues();
}

void VCClassProperty::GetValueNames(QVector<CString>& out) const
{
    out.clear();
    out.reserve(static_cast<qsizetype>(m_values.size()));
    for (const auto& value : m_values)
        out.append(value.first);
}

void VCClassProperty::GetChildNames(QVector<CString>& out) const
{
    // A name shared by several children is given once, at the place of the first: children a, b, a
    // give a, b.
    out.clear();
    for (const auto& child : m_children)
        if (!out.contains(child.first))
            out.append(child.first);
}

IClassProperty* VCClassProperty::AddChild(const CString& name)
{
    return AddChildNode(name);
}

IClassProperty* VCClassProperty::AddChild(const char16_t* name)
{
    return AddChildNode(name);
}

VCClassProperty* VCClassProperty::AddChildNode(const char16_t* name)
{
    return AddSharedChild(SharedKey(name));
}

VCClassProperty* VCClassProperty::AddChildNode(const CString& name)
{
    return AddSharedChild(SharedKey(name));
}

VCClassProperty* VCClassProperty::AppendChildNode(CString name)
{
    return AddSharedChild(std::move(name));
}

VCClassProperty* VCClassProperty::AddSharedChild(CString name)
{
    // Most nodes with children hold a few: room for them at once.
    if (m_children.capacity() == 0)
        m_children.reserve(4);
    auto child = std::make_unique<VCClassProperty>();
    child->m_parent = this;
    // A new node is its own root. Without this line the child would answer its own null session
    // instead of the tree's.
    child->m_root = m_root;
    VCClassProperty* raw = child.get();
    // When the list grows, only the owning pointers move, not the nodes. The pointer answered here
    // therefore stays good until the child itself is dropped.
    m_children.emplace_back(std::move(name), std::move(child));
    return raw;
}

void VCClassProperty::SetValue(const CString& name, const CVariant& value)
{
    // Replacing a value leaves its position alone, so the index needs no change; only a new name
    // goes on to AddValue.
    const int index = FindValueIndex(name);
    if (index >= 0) {
        m_values[index].second = value;
        return;
    }
    AddValue(SharedKey(name), value);
}

void VCClassProperty::SetValue(const char16_t* name, const CVariant& value)
{
    const int index = FindValueIndex(name);
    if (index >= 0) {
        m_values[index].second = value;
        return;
    }
    AddValue(SharedKey(name), value);
}

void VCClassProperty::AppendValue(CString name, CVariant value)
{
    // AddValue does not look for duplicates. With two values of one name a scan would find the
    // first and the index the last. The assertion is compiled out of release builds, so the
    // caller's own check is what counts.
    Q_ASSERT(!HasValue(name));
    AddValue(std::move(name), std::move(value));
}

void VCClassProperty::AddValue(CString name, CVariant value)
{
    m_values.emplace_back(std::move(name), std::move(value));
    // The 13th value makes the index for all 13 at once. From the 14th on only the new value is
    // added, at position 13 for the 14th. The name is taken from the list because the parameter
    // has been moved from.
    if (m_values.size() == kLinearLookupLimit + 1)
        RebuildIndex();
    else if (m_values.size() > kLinearLookupLimit)
        m_index.insert(m_values.back().first, static_cast<int>(m_values.size()) - 1);
}

bool VCClassProperty::RemoveValue(const CString& name)
{
    const int index = FindValueIndex(name);
    if (index < 0)
        return false;
    m_values.erase(m_values.begin() + index);
    // Each value after the removed one has moved down by one, so the positions in the index are
    // made anew.
    RebuildIndex();
    return true;
}

void VCClassProperty::PutObject(const char* className, IPropHandler* object)
{
    if (!className || !*className || !object)
        return;
    // Asked before the node is changed or the object writes anything, because a class not allowed
    // on a kept thread is given back at this point.
    OrderedParallelBuild::RequireClassApart(className);
    m_className = SharedClassName(className);
    // The node is not emptied first: what the object writes joins or replaces what is already
    // there.
    object->GetProperties(this);
}

bool VCClassProperty::TakeObject(IPropHandler*& out, const CRuntimeClass* expected)
{
    if (!HasObject())
        return false;
    const CRuntimeClass* cls = FindRegisteredClass(m_className);
    // A class can be registered without a way to create it; it is refused here, before
    // CreateObject is called.
    if (!cls || !cls->m_pfnCreateObject)
        return false;
    if (expected && !cls->IsDerivedFrom(expected))
        return false;
    OrderedParallelBuild::RequireClassApart(cls->m_lpszClassName);
    // Owned here until SetProperties has succeeded, so that each false answer below also destroys
    // the new object.
    std::unique_ptr<CObject> object(cls->CreateObject());
    IPropHandler* handler = Kernel::RememberedCast<IPropHandler>(object.get());
    if (!handler || !handler->SetProperties(this))
        return false;
    // From here the object belongs to the caller, who can give it back through DiscardObject.
    out = handler;
    object.release();
    return true;
}

bool VCClassProperty::HoldsOnlyObjectsOf(std::span<const CRuntimeClass* const> classes, int maxDepth) const
{
    // A list of nodes still to visit takes the place of recursion, so a very deep tree cannot use
    // up the call stack. This node counts as depth 0.
    std::vector<std::pair<const VCClassProperty*, int>> pending{{this, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (node->HasObject()) {
            const CRuntimeClass* cls = FindRegisteredClass(node->m_className);
            // Classes are compared by address, which makes the match exact. A name that is not
            // registered fails too.
            if (!cls || std::find(classes.begin(), classes.end(), cls) == classes.end())
                return false;
        }
        // With maxDepth 1 this node may have children, but a child with children of its own fails.
        if (!node->m_children.empty() && depth == maxDepth)
            return false;
        for (const auto& child : node->m_children)
            pending.emplace_back(child.second.get(), depth + 1);
    }
    return true;
}

void VCClassProperty::PutObjectsInOrder(IClassProperty* parent, const char16_t* name,
                                        std::span<IPropHandler* const> objects,
                                        std::span<const CRuntimeClass* const> classesApart,
                                        const std::function<bool(qsizetype index)>& canPutApart)
{
    // A null object, or one without an output class name, leaves its child in place but empty, so
    // positions still match the objects.
    const auto put = [](IClassProperty* child, IPropHandler* object) {
        if (object)
            if (const char* className = object->GetOutputRuntimeClassName())
                child->PutObject(className, object);
    };
    // Another kind of IClassProperty offers no nodes to prepare ahead, so its objects are written
    // here one after another.
    auto* tree = dynamic_cast<VCClassProperty*>(parent);
    if (!tree) {
        for (IPropHandler* object : objects)
            put(parent->AddChild(name), object);
        return;
    }
    // All children are added before any object is written. Adding changes the parent's list, which
    // must not happen on several threads at once, and it fixes the order whichever object is
    // finished first.
    std::vector<VCClassProperty*> children;
    children.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i)
        children.push_back(tree->AddChildNode(name));
    OrderedParallelBuild::Run(
        qsizetype(objects.size()), classesApart, canPutApart,
        [&](qsizetype i) {
            VCClassProperty* child = children[std::size_t(i)];
            // An object given back midway is written again into an empty child.
            child->Clear();
            put(child, objects[std::size_t(i)]);
        },
        [](qsizetype) {});
}

void VCClassProperty::DiscardObject(IPropHandler* object)
{
    // Deleting null does nothing, so a null object is accepted.
    delete object;
}

VCClassPropertySession* VCClassProperty::GetSession() const
{
    // Only the root's session is asked; one set on a node further down has no effect while the
    // node stays there.
    return m_root->m_session;
}

void VCClassProperty::SetRootBelow(VCClassProperty* root)
{
    // Changes the nodes below this one, not this one's own root, which the caller must already
    // have right. The list replaces recursion here too.
    std::vector<VCClassProperty*> pending{this};
    while (!pending.empty()) {
        VCClassProperty* node = pending.back();
        pending.pop_back();
        for (auto& child : node->m_children) {
            child.second->m_root = root;
            pending.push_back(child.second.get());
        }
    }
}

void VCClassProperty::Clear()
{
    // Parent, root and session are left alone, so the node keeps its place in the tree. Pointers
    // to its former children are no longer valid afterwards.
    m_className.Empty();
    m_values.clear();
    m_index.clear();
    m_children.clear();
}

VCClassProperty::Children VCClassProperty::TakeChildren()
{
    // The children taken out still point to this node as their parent and to its root, so they
    // must not be asked for either, or for their session, once those are gone.
    Children children = std::move(m_children);
    m_children.clear();
    return children;
}

void VCClassProperty::CopyFrom(const VCClassProperty& other)
{
    if (&other == this)
        return;
    // Copy first: the other node may lie below this one.
    VCClassProperty copy;
    // With the destination's root set from the start, the children added below get it too, and the
    // final move finds equal roots and need not walk the copy.
    copy.BuildFor(*this);
    copy.m_className = other.m_className;
    copy.m_values = other.m_values;
    // The index holds positions, not pointers, so it fits the copied values as it is.
    copy.m_index = other.m_index;
    for (const auto& [name, child] : other.m_children)
        copy.AddChildNode(name)->CopyFrom(*child);
    // This node is unchanged up to here, so it may itself lie below the other one and still be
    // copied with its old content.
    TakeContentFrom(copy);
}

void VCClassProperty::TakeContentFrom(VCClassProperty& other)
{
    if (&other == this)
        return;
    // Detach the other node's content before dropping ours: it may lie below this one.
    CString className = std::move(other.m_className);
    auto values = std::move(other.m_values);
    auto index = std::move(other.m_index);
    auto children = std::move(other.m_children);
    other.Clear();
    m_className = std::move(className);
    m_values = std::move(values);
    m_index = std::move(index);
    m_children = std::move(children);
    // Only these top children named the other node as parent. The nodes themselves stay where they
    // are in memory, so parent pointers further down still hold.
    for (auto& child : m_children)
        child.second->m_parent = this;
    // The moved subtree now answers this tree's root.
    if (other.m_root != m_root)
        SetRootBelow(m_root);
}

bool VCClassProperty::AppendContentFrom(VCClassProperty& other)
{
    // This and the name check below come before the first move, so a false answer leaves both
    // nodes as they were.
    if (&other == this || other.HasObject() || other.m_root != m_root)
        return false;
    for (const auto& value : other.m_values)
        if (HasValue(value.first))
            return false;
    // The names are known to be new, so they go straight to AddValue, which also builds or extends
    // the index if the total passes 12.
    for (auto& value : other.m_values)
        AddValue(std::move(value.first), std::move(value.second));
    m_children.reserve(m_children.size() + other.m_children.size());
    for (auto& child : other.m_children) {
        child.second->m_parent = this;
        m_children.push_back(std::move(child));
    }
    // Until this call the other node still lists emptied values and null children, which its other
    // methods would trip over.
    other.Clear();
    return true;
}

void VCClassProperty::BuildFor(const VCClassProperty& destination)
{
    // A child takes its root when it is added, so one added before this call would keep the old
    // root.
    Q_ASSERT(!m_parent && m_children.empty());
    m_root = destination.m_root;
}

bool VCClassProperty::operator==(const VCClassProperty& other) const
{
    // The child counts must match before the loop, which uses one index for both lists. Session,
    // parent and root are not compared, so equal content in different trees is equal.
    if (m_className != other.m_className || m_values != other.m_values ||
        m_children.size() != other.m_children.size())
        return false;
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].first != other.m_children[i].first ||
            *m_children[i].second != *other.m_children[i].second)
            return false;
    return true;
}
