#include "model/Spread.h"

#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "platform/mfc/CException.h"

#include <cmath>

IMPLEMENT_SERIAL(Spread, DrawObject, VERSIONABLE_SCHEMA | 7)

Spread::Spread()
{
    AppendChild(new Layer(0));
}

Spread::Spread(IDornelDoc* document, int number) : m_pDocument(document), m_nSpreadNumber(number)
{
    AppendChild(new Layer(0));
}

Spread::~Spread()
{
    for (Page* page : m_Pages)
        delete page;
}

bool Spread::HitTest(const CPoint&, int, int)
{
    return false;
}

bool Spread::IsEmpty() const
{
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        const auto* layer = dynamic_cast<const Layer*>(child);
        if (!layer || !layer->IsEmpty())
            return false;
    }
    return true;
}

int Spread::GetSpreadNumber() const
{
    return m_nSpreadNumber;
}

bool Spread::IsMasterSpread() const
{
    if (!m_pDocument)
        return false;
    const int count = m_pDocument->GetMasterSpreadCount();
    for (int i = 0; i < count; ++i) {
        if (m_pDocument->GetMasterSpread(i) == this)
            return true;
    }
    return false;
}

Layer* Spread::GetNextLayer(Layer* after)
{
    Tree* next = after ? (after->GetParent() == this ? after->GetNextSibling() : nullptr) : GetFirstChild();
    return dynamic_cast<Layer*>(next);
}

Layer* Spread::GetLastLayer()
{
    Tree* first = GetFirstChild();
    return first ? dynamic_cast<Layer*>(first->GetLastSibling()) : nullptr;
}

int Spread::GetLayerCount() const
{
    int count = 0;
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        if (dynamic_cast<const Layer*>(child))
            ++count;
    }
    return count;
}

Layer* Spread::FindLayer(const LayerInfo* info)
{
    if (!info)
        return nullptr;
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        if (*layer->GetInfo() == *info)
            return layer;
    }
    return nullptr;
}

Layer* Spread::FindLayerByName(const CString& name)
{
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        if (layer->GetInfo()->m_Name == name)
            return layer;
    }
    return nullptr;
}

void Spread::AddObject(DrawObject* object, bool noTextWrap)
{
    if (Layer* layer = GetLastLayer())
        layer->AddObject(object, noTextWrap);
}

Page* Spread::GetPage(int index) const
{
    if (index < 0 || index >= GetPageCount())
        AfxThrowInvalidArgException();
    return m_Pages[static_cast<std::size_t>(index)];
}

void Spread::InsertPage(Page* page, Spread* master, int index)
{
    if (!page)
        AfxThrowInvalidArgException();
    const bool append = index < 0 || index >= GetPageCount();
    const int at = append ? GetPageCount() : index;
    m_Pages.insert(m_Pages.begin() + at, page);
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer))
        layer->InsertMasterSlot(append ? -1 : at);
    if (master) {
        if (Layer* first = GetNextLayer())
            first->SetMasterSpread(static_cast<unsigned>(at), master);
    }
    InvalidateOwnBounds();
}

Page* Spread::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        AfxThrowInvalidArgException();
    Page* page = m_Pages[static_cast<std::size_t>(index)];
    m_Pages.erase(m_Pages.begin() + index);
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer))
        layer->RemoveMasterSlot(index);
    InvalidateOwnBounds();
    return page;
}

namespace {

double CentreDistance(const CRect& a, const CRect& b)
{
    const double dx = (a.left + a.right) / 2.0 - (b.left + b.right) / 2.0;
    const double dy = (a.top + a.bottom) / 2.0 - (b.top + b.bottom) / 2.0;
    return std::hypot(dx, dy);
}

} // namespace

int Spread::GetPageIndexAt(const CRect& rect, bool force)
{
    if (!force && IsMasterSpread())
        return -1;
    const int count = GetPageCount();
    if (count == 0)
        return -1;
    if (count == 1)
        return 0;
    int best = 0;
    double bestArea = 0;
    bool overlapped = false;
    double bestDistance = CentreDistance(rect, m_Pages[0]->GetRect());
    for (int i = 0; i < count; ++i) {
        const CRect& pageRect = m_Pages[static_cast<std::size_t>(i)]->GetRect();
        CRect overlap;
        const double area =
            overlap.IntersectRect(rect, pageRect)
                ? static_cast<double>(overlap.right - overlap.left) * (overlap.bottom - overlap.top)
                : 0.0;
        if (area > bestArea) {
            best = i;
            bestArea = area;
            overlapped = true;
        } else if (!overlapped) {
            const double distance = CentreDistance(rect, pageRect);
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
    }
    return best;
}

int Spread::GetPageIndexOfObject(DrawObject* object, bool force)
{
    if (!object)
        return -1;
    return GetPageIndexAt(object->GetWorldBBox(), force);
}

Page* Spread::GetPageOfObject(DrawObject* object)
{
    const int index = GetPageIndexOfObject(object, true);
    return index < 0 ? nullptr : m_Pages[static_cast<std::size_t>(index)];
}

Spread* Spread::GetMaster()
{
    if (GetSpreadNumber() == -1)
        return nullptr;
    Layer* first = GetNextLayer();
    return first ? first->GetMasterSpread(0) : nullptr;
}

bool Spread::UsesMaster(const Spread* master)
{
    if (GetSpreadNumber() == -1 || IsMasterSpread() || !master || !master->IsMasterSpread())
        return false;
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        if (layer->GetMasterSpread(0) == master)
            return true;
    }
    return false;
}
