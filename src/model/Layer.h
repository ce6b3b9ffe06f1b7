#pragma once

#include "model/DrawObject.h"
#include "model/Guides.h"
#include "model/LayerMasterRecord.h"
#include "platform/kernel/CPtr.h"

#include <vector>

template <typename Owner> class AttributeTable;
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
    // Copies the drawable part; the copy has its own settings object.
    Layer(const Layer& other);
    ~Layer() override;

    void Serialize(CArchive& ar) override;
    // "Info", "HorizontalGuides", "VerticalGuides", "MasterSpreads", then
    // the drawable's properties.
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The layer's own rows, chained to the drawable's.
    static const AttributeTable<Layer>& GetAttributeTable();
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    // Drawn by the draw mode: on screen and in images when visible, when
    // printing when printable, always for the HTML export's pictures.
    int Render(VorelGDI::CRenderContextStack& context) override;
    void RenderHighlight(VorelGDI::CRenderContextStack& context) override;
    // Whether a layer with these settings is drawn in the draw mode.
    static bool IsDrawnInMode(const LayerInfo& info, int drawMode);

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

    // The masters a property pass read, by their index in the document's
    // master list: the property form names masters, it does not copy them.
    // Entries whose master the document lacks become null.
    void ResolveMasterSpreads(IDornelDoc* document);
    // For each master entry, the master spread keeps its first layer's
    // objects at the page spread's page height.
    void ApplyMasterHeights(Spread* pageSpread);

    // Appends the object as the last child and invalidates its bounds.
    void AddObject(DrawObject* object, bool noTextWrap);

    // Guides; a non-zero direction flag selects the vertical list.
    Guides& GetGuides(int vertical) { return vertical ? m_VerticalGuides : m_HorizontalGuides; }
    const Guides& GetGuides(int vertical) const { return vertical ? m_VerticalGuides : m_HorizontalGuides; }
    int GetGuideCount(int vertical) const { return GetGuides(vertical).GetCount(); }
    bool GetGuide(int vertical, int index, int& position) const
    {
        return GetGuides(vertical).GetPosition(index, position);
    }
    bool FindGuide(int vertical, int position, int& index) const
    {
        return GetGuides(vertical).FindGuide(position, index);
    }
    bool AddGuide(int vertical, int position) { return GetGuides(vertical).AddGuide(position); }
    bool RemoveGuideAtPosition(int vertical, int position)
    {
        return GetGuides(vertical).RemoveGuideAtPosition(position);
    }
    bool RemoveGuide(int vertical, int index) { return GetGuides(vertical).RemoveGuide(index); }
    bool MoveGuide(int vertical, int index, int position) { return GetGuides(vertical).MoveGuide(index, position); }
    bool SetGuideVisible(int vertical, int position, bool visible)
    {
        return GetGuides(vertical).SetVisible(position, visible);
    }
    bool IsGuideVisible(int vertical, int position) const { return GetGuides(vertical).IsVisible(position); }
    void DrawGuides(VorelGDI::CRenderContextStack& context, const CRect& rect);
    void SetGuideMargin(int margin);
    void RemoveAllGuides();
    void InvalidateAllGuides();
    // The guides of one direction on one page of the spread: how many, and
    // the index of the first of them. False when there are none, or the
    // layer is on no spread or the page does not exist.
    bool GetGuidesOnPage(int pageIndex, bool vertical, int& count, int& firstIndex) const;

private:
    void InitGuides();
    // The settings, guides and masters of the source.
    void CopyLayerPart(const Layer& source);

    Kernel::CPtr<LayerInfo> m_pInfo;
    Guides m_HorizontalGuides;
    Guides m_VerticalGuides;
    std::vector<Spread*> m_MasterSpreads;
    // Master-list indexes read from the property form, until resolved.
    std::vector<int> m_PendingMasterIndexes;
};

// Appends the layer's settings and its master for the page to the records.
void RecordLayerMaster(std::vector<LayerMasterRecord>& records, Layer* layer, int pageIndex);
