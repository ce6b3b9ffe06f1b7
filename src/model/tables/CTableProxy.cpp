#include "model/tables/CTableProxy.h"

#include "model/IDornelDoc.h"
#include "model/tables/TableObject.h"
#include "model/text/TextStoryFactory.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/text/CRoot.h"

IMPLEMENT_SERIAL(CTableProxy, VCObject, 0)

CTableProxy::CTableProxy(bool)
{
    SetFactory(GetTextStoryFactory());
    SetUnit(72000);
}

CTableProxy::~CTableProxy()
{
    StopWaiting();
    StopListening();
}

void CTableProxy::StopWaiting()
{
    // A document taking itself apart lets its history go first (it then
    // answers none), and a history that goes tells no one any more.
    if (m_pWaitingOn && m_pDocument && m_pDocument->GetCmdStack() == m_pWaitingOn)
        m_pWaitingOn->RemoveNotifyTarget(this);
    m_pWaitingOn = nullptr;
}

void CTableProxy::OnChangeStoryEvent(const Story::CChangeStoryEvent* event)
{
    if (!event)
        return;
    OnChangeStory(*event);
    VCCmdStack* stack = m_pDocument ? m_pDocument->GetCmdStack() : nullptr;
    if (!stack || !HasChanged() || stack == m_pWaitingOn)
        return;
    StopWaiting();
    stack->AddNotifyTarget(this);
    m_pWaitingOn = stack;
}

void CTableProxy::OnCmdStackNotify(VCCmdStack*, Event)
{
    StopWaiting();
    NotifyCommandEnd();
}

void CTableProxy::Assign(const CTableProxy& other)
{
    CopyFrom(other);
    SetDocument(other.m_pDocument);
}

void CTableProxy::SetDocument(IDornelDoc* document)
{
    if (document == m_pDocument)
        return;
    StopWaiting();
    m_pDocument = document;
}

void CTableProxy::StopListening()
{
    if (m_router)
        m_router->RemoveListeners(this);
    m_router = nullptr;
}

void CTableProxy::SetRoot(Story::CRoot* root)
{
    Table::CTable::SetRoot(root);
    Story::CEventRouter* router = root ? root->GetEventRouter() : nullptr;
    if (router == m_router.get())
        return;
    StopListening();
    if (!router)
        return;
    m_router = Kernel::CPtr<Story::CEventRouter>(router);
    if (!router->IsListening(this, Story::EventType::ChangeStory))
        router->AddListener<const Story::CChangeStoryEvent>(
            Story::EventType::ChangeStory, this,
            [this](const Story::CChangeStoryEvent* event) { OnChangeStoryEvent(event); });
}

void CTableProxy::Serialize(CArchive& ar)
{
    Table::CTable::Serialize(ar);
}

bool CTableProxy::GetProperties(IClassProperty* node)
{
    return Table::CTable::GetProperties(node);
}

bool CTableProxy::SetProperties(IClassProperty* node)
{
    return Table::CTable::SetProperties(node);
}

void CTableProxy::OnGrown()
{
    if (auto* object = dynamic_cast<TableObject*>(GetFrame()))
        object->OnTableGrown();
}
