#include "model/tables/CTableProxy.h"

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
    StopListening();
}

void CTableProxy::Assign(const CTableProxy& other)
{
    CopyFrom(other);
    m_pDocument = other.m_pDocument;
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
            [this](const Story::CChangeStoryEvent* event) {
                if (event)
                    OnChangeStory(*event);
            });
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
