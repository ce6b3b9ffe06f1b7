/*
 * Implements the test classes' creation counting and their reading and writing through property
 * nodes. PropThing does a full round trip, including a nested list of its own kind, while the
 * others give fixed answers. RegisterTestClasses makes all four known to the runtime class
 * registry.
 */
#include "TestObjects.h"

#include <QVector>

#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"

// Plain counters without a lock, so objects must not be created or destroyed on several threads at
// once.
int PropThing::s_alive = 0;
int OtherThing::s_alive = 0;
int PlainObject::s_alive = 0;
int FailingThing::s_alive = 0;

IMPLEMENT_SERIAL(PropThing, VCObject, 1)
IMPLEMENT_SERIAL(OtherThing, VCObject, 1)
IMPLEMENT_DYNCREATE(PlainObject, CObject)
IMPLEMENT_SERIAL(FailingThing, VCObject, 1)

PropThing::PropThing()
{
    ++s_alive;
}

PropThing::PropThing(const CString& name, int count) : m_name(name), m_count(count)
{
    ++s_alive;
}

PropThing::~PropThing()
{
    --s_alive;
}

bool PropThing::GetProperties(IClassProperty* node)
{
    // An empty name or a zero count is left out unless the node wants every value.
    if (!m_name.IsEmpty() || node->WritesAllValues())
        node->SetValue(u"Name", CVariant(m_name));
    if (m_count != 0 || node->WritesAllValues())
        node->SetValue(u"Count", CVariant(m_count));
    // The node gets a bare pointer; the item stays owned by m_items.
    for (const auto& item : m_items)
        node->AddChild(u"_item")->PutObject(item->GetOutputRuntimeClassName(), item.get());
    return true;
}

// A missing value keeps what the object had, unless the node fills defaults: reading only Count 5
// into ("a", 3) gives ("a", 5).
bool PropThing::SetProperties(IClassProperty* node)
{
    CVariant value;
    if (node->GetValue(u"Name", value))
        value.ToString(m_name);
    else if (node->FillsDefaults())
        m_name.Empty();
    if (node->GetValue(u"Count", value))
        value.ToInt(m_count);
    else if (node->FillsDefaults())
        m_count = 0;
    QVector<IClassProperty*> items;
    node->GetChildren(u"_item", items);
    // The list is replaced, not added to, so the old items are deleted here.
    m_items.clear();
    for (IClassProperty* child : items) {
        IPropHandler* object = nullptr;
        // A child that yields no object is skipped without failing the whole read.
        if (!child->TakeObject(object, RUNTIME_CLASS(PropThing)))
            continue;
        m_items.emplace_back(dynamic_cast<PropThing*>(object));
    }
    return true;
}

OtherThing::OtherThing()
{
    ++s_alive;
}

OtherThing::~OtherThing()
{
    --s_alive;
}

bool OtherThing::GetProperties(IClassProperty* node)
{
    node->SetValue(u"Other", CVariant(true));
    return true;
}

bool OtherThing::SetProperties(IClassProperty*)
{
    return true;
}

PlainObject::PlainObject()
{
    ++s_alive;
}

PlainObject::~PlainObject()
{
    --s_alive;
}

FailingThing::FailingThing()
{
    ++s_alive;
}

FailingThing::~FailingThing()
{
    --s_alive;
}

bool FailingThing::GetProperties(IClassProperty*)
{
    return true;
}

bool FailingThing::SetProperties(IClassProperty*)
{
    return false;
}

void RegisterTestClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(PropThing));
    CRuntimeClass::Register(RUNTIME_CLASS(OtherThing));
    CRuntimeClass::Register(RUNTIME_CLASS(PlainObject));
    CRuntimeClass::Register(RUNTIME_CLASS(FailingThing));
}
