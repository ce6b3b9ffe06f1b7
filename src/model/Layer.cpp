#include "model/Layer.h"

#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/visitors/VisitorObject.h"

IMPLEMENT_SERIAL(Layer, DrawObject, VERSIONABLE_SCHEMA | 1)

Layer::Layer(int pageCount)
    : m_pInfo(new LayerInfo), m_MasterSpreads(static_cast<std::size_t>(std::max(pageCount, 0)))
{
}

Layer::Layer(const LayerInfo& info, int pageCount)
    : m_pInfo(new LayerInfo(info)), m_MasterSpreads(static_cast<std::size_t>(std::max(pageCount, 0)))
{
}

Layer::~Layer() = default;

int Layer::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitLayer(this) : 2;
}

bool Layer::HitTestRect(const CRect&, int, int, int* result)
{
    if (result)
        *result = 0;
    return false;
}

bool Layer::HitTest(const CPoint&, int, int)
{
    return false;
}

bool Layer::IsEmpty() const
{
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        const auto* layer = dynamic_cast<const Layer*>(child);
        if (!layer || !layer->IsEmpty())
            return false;
    }
    return true;
}

void Layer::SetInfo(LayerInfo* info)
{
    if (info)
        m_pInfo = info;
}

Spread* Layer::GetMasterSpread(unsigned index) const
{
    return index < m_MasterSpreads.size() ? m_MasterSpreads[index] : nullptr;
}

void Layer::SetMasterSpread(unsigned index, Spread* master)
{
    if (index >= m_MasterSpreads.size())
        return;
    m_MasterSpreads[index] = master;
    // The page keeps its own note of its master.
    if (auto* spread = dynamic_cast<Spread*>(GetParent());
        spread && static_cast<int>(index) < spread->GetPageCount())
        spread->GetPage(static_cast<int>(index))->SetMasterSpread(master);
}

void Layer::InsertMasterSlot(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_MasterSpreads.size())
        m_MasterSpreads.push_back(nullptr);
    else
        m_MasterSpreads.insert(m_MasterSpreads.begin() + index, nullptr);
}

void Layer::RemoveMasterSlot(int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < m_MasterSpreads.size())
        m_MasterSpreads.erase(m_MasterSpreads.begin() + index);
}

void Layer::AddObject(DrawObject* object, bool noTextWrap)
{
    if (!object)
        return;
    AppendChild(object);
    // The spread's text wrap is recomputed once spreads compute it.
    (void)noTextWrap;
    object->InvalidateBounds(InvalidateDelay);
}
