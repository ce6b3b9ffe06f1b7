#pragma once

#include "model/DrawObject.h"

#include <vector>

class IDornelDoc;
class Layer;
class LayerInfo;
class Page;

// The unit a document is made of: one or more pages side by side, with the
// objects on them held in layers (the spread's children). Master pages are
// spreads in the document's master list.
class Spread : public DrawObject
{
    DECLARE_SERIAL(Spread)

public:
    // No document, number -1; one default layer.
    Spread();
    Spread(IDornelDoc* document, int number);
    ~Spread() override;

    // Ask-the-parent lookups end here.
    DrawObject* GetSpread() override { return this; }
    const DrawObject* GetSpread() const override { return this; }
    IDornelDoc* GetDocument() override { return m_pDocument; }
    const IDornelDoc* GetDocument() const override { return m_pDocument; }
    // A spread is never hit itself; its objects are.
    bool HitTest(const CPoint& point, int tolerance, int flags) override;
    // True when every layer is empty.
    bool IsEmpty() const override;

    // Set by the spread array that holds the spread.
    void SetDocument(IDornelDoc* document) { m_pDocument = document; }
    // The index in the document's array, or -1 (special spreads, spreads
    // outside a document).
    virtual int GetSpreadNumber() const;
    void SetSpreadNumber(int number) { m_nSpreadNumber = number; }
    // True when the document's master list holds this spread.
    virtual bool IsMasterSpread() const;

    // Layers: the children of the spread, bottom first.
    // The child after `after` (the first child for null) when it is a layer.
    Layer* GetNextLayer(Layer* after = nullptr);
    Layer* GetLastLayer();
    int GetLayerCount() const;
    // The first layer whose settings compare equal; null for null.
    Layer* FindLayer(const LayerInfo* info);
    Layer* FindLayerByName(const CString& name);
    // Layer::AddObject on the last layer.
    void AddObject(DrawObject* object, bool noTextWrap);

    // Pages, left to right. GetPage throws CInvalidArgException out of range.
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    Page* GetPage(int index) const;
    // Takes the page (-1 appends) and gives every layer a master entry for
    // it; with a master, the first layer's entry is set to it.
    void InsertPage(Page* page, Spread* master, int index);
    // Hands the page back to the caller and drops the layers' entries for it.
    Page* RemovePage(int index);

    // The page under a rectangle: the one it overlaps most, else the one
    // whose centre is nearest (page 0 on a tie); -1 without pages, and for a
    // master spread unless forced.
    int GetPageIndexAt(const CRect& rect, bool force);
    // By the object's world bounding box.
    int GetPageIndexOfObject(DrawObject* object, bool force);
    // Forced; null for no page.
    Page* GetPageOfObject(DrawObject* object);

    // Null for a spread numbered -1; else the first layer's first master.
    Spread* GetMaster();
    // Whether the master is the first master of one of the layers.
    bool UsesMaster(const Spread* master);

private:
    IDornelDoc* m_pDocument = nullptr;
    std::vector<Page*> m_Pages;
    int m_nSpreadNumber = -1;
};
