#pragma once

#include "model/DrawObject.h"
#include "platform/kernel/CPtr.h"

#include <vector>

class LayerInfo;
class Spread;

// A layer of a spread: its children are the layer's objects. It carries the
// shared layer settings and, per page of its spread, the master spread shown
// beneath that page (not owned: masters belong to the document's list).
class Layer : public DrawObject
{
    DECLARE_SERIAL(Layer)

public:
    // A default LayerInfo and pageCount empty master entries.
    explicit Layer(int pageCount = 0);
    // As above with a new LayerInfo copied from info.
    Layer(const LayerInfo& info, int pageCount);
    ~Layer() override;

    // The layer visit of the visitor; a null visitor gives 2.
    int Accept(VisitorObject* visitor) override;
    DrawObject* GetLayer() override { return this; }
    const DrawObject* GetLayer() const override { return this; }
    // A layer is never hit itself; its objects are.
    bool HitTestRect(const CRect& rect, int param1, int param2, int* result) override;
    bool HitTest(const CPoint& point, int tolerance, int flags) override;
    // True when every child is itself an empty layer.
    bool IsEmpty() const override;

    // Never null.
    LayerInfo* GetInfo() const { return m_pInfo.get(); }
    // Shares another settings object (null is refused).
    void SetInfo(LayerInfo* info);

    // The master spread of a page position, or null past the end.
    Spread* GetMasterSpread(unsigned index) const;
    // Ignored past the end.
    void SetMasterSpread(unsigned index, Spread* master);
    int GetMasterSpreadCount() const { return static_cast<int>(m_MasterSpreads.size()); }
    // Inserts an empty entry before index, or appends one for -1.
    void InsertMasterSlot(int index);
    // Erases an entry; an index out of range does nothing.
    void RemoveMasterSlot(int index);

    // Appends the object as the last child and invalidates its bounds.
    void AddObject(DrawObject* object, bool noTextWrap);

private:
    Kernel::CPtr<LayerInfo> m_pInfo;
    std::vector<Spread*> m_MasterSpreads;
};
