#pragma once

#include "model/DrawObject.h"
#include "platform/mfc/CString.h"

#include <QUuid>

#include <memory>
#include <vector>

class CPageHint;
class Frame;
class IDornelDoc;
class Layer;
class LayerInfo;
class Page;
class Selection;
class WebPageProperties;

// The unit a document is made of: one or more pages side by side, with the
// objects on them held in layers (the spread's children). Master pages are
// spreads in the document's master list.
class Spread : public DrawObject
{
    DECLARE_SERIAL(Spread)

public:
    // Where a master spread is being drawn: for which page of which page
    // spread, while active.
    struct MasterContext
    {
        int pageIndex = -1;
        int pageSpreadNumber = -1;
        bool active = false;
    };

    // No document, number -1; one default layer.
    Spread();
    Spread(IDornelDoc* document, int number);
    ~Spread() override;

    // Ask-the-parent lookups end here.
    DrawObject* GetSpread() override { return this; }
    const DrawObject* GetSpread() const override { return this; }
    DrawObject* GetLayer() override { return nullptr; }
    const DrawObject* GetLayer() const override { return nullptr; }
    IDornelDoc* GetDocument() override { return m_pDocument; }
    const IDornelDoc* GetDocument() const override { return m_pDocument; }
    // A spread is never hit itself; its objects are.
    bool HitTest(const CPoint& point, int tolerance, int flags) override;
    // True when every layer is empty.
    bool IsEmpty() const override;
    // A layer becomes the last (first) child; any other object goes into
    // the last layer, at its end (its start).
    void AppendChild(Tree* node) override;
    void InsertFirstChild(Tree* node) override;
    // Spreads are not cloned as objects.
    DrawObject* Clone() const override { return nullptr; }
    // Also makes the document's preview refresh due at once.
    void InvalidatePreview(int delay) override;

    // Set by the spread array that holds the spread.
    void SetDocument(IDornelDoc* document) { m_pDocument = document; }
    // The index in the document's array, or -1 (special spreads, spreads
    // outside a document).
    virtual int GetSpreadNumber() const;
    void SetSpreadNumber(int number) { m_nSpreadNumber = number; }
    // True when the document's master list holds this spread.
    virtual bool IsMasterSpread() const;
    // While drawn as a page's master, that page's spread number; else the
    // own number. Page-number fields on masters show it.
    int GetEffectiveSpreadNumber() const;
    // Made at construction; neither stored nor a property.
    const QUuid& GetIdentity() const { return m_Identity; }

    // Empties the HTML code items and adds one per insertion point.
    void ResetAnnotations();

    // The page's web settings; never null for a spread made here.
    WebPageProperties* GetPageProperties() const { return m_pPageProperties.get(); }
    // The settings become a copy of the source's (the settings object stays
    // the same); null changes nothing.
    void SetPageProperties(const WebPageProperties* source);
    // A copy of the page settings, for a record that gives them back; null
    // without settings.
    std::shared_ptr<WebPageProperties> CopyPageProperties() const;
    // The page's centring, the document's site setting standing in for a
    // page that follows the site.
    bool IsCentred() const;

    // Layers: the children of the spread, bottom first.
    // The child after `after` (the first child for null) when it is a layer.
    Layer* GetNextLayer(Layer* after = nullptr);
    Layer* GetLastLayer();
    int GetLayerCount() const;
    // The first layer whose settings compare equal; null for null.
    Layer* FindLayer(const LayerInfo* info);
    // The layer that shares exactly this settings object; null for null.
    Layer* FindLayerWithInfo(const LayerInfo* info);
    Layer* FindLayerByName(const CString& name);
    // The layers' settings in layer order.
    void GetLayerInfos(std::vector<LayerInfo*>& infos);
    // Layer::AddObject on the last layer.
    void AddObject(DrawObject* object, bool noTextWrap);
    // Matches the incoming layer settings to the spread's layers by their
    // Visible and Printable values, and appends a new layer for each that
    // finds none (renamed "%s (%d)" when its name is taken). The map tells
    // which of the spread's settings each incoming one went to; the new
    // layers are added to the selection when one is given. Positions whose
    // bit is set in dropMask are left out of a second attempt.
    void MergeLayers(const std::vector<LayerInfo*>& infos, unsigned long dropMask,
                     std::vector<std::pair<LayerInfo*, LayerInfo*>>& map, Selection* selection);
    // Broadcasts hint 64 (with a document) and deletes every child.
    void Clear();

    // Pages, left to right. GetPage throws CInvalidArgException out of range.
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    Page* GetPage(int index) const;
    bool HoldsPage(const Page* page) const;
    CRect GetPageRect(int index) const;
    // The empty rectangle out of range.
    CRect GetPageRectChecked(int index) const;
    CRect GetMarginRect(int index) const;
    // Page 0's size; CInvalidArgException without pages.
    CSize GetFirstPageSize() const;
    // Unions of the page rectangles (UnionRect; VCRect union from empty)
    // and of their margin rectangles.
    CRect GetPagesBounds() const;
    CRect GetPagesRect() const;
    CRect GetMarginsRect() const;
    // Takes the page (-1 appends) and gives every layer a master entry for
    // it; with a master, the first layer's entry is set to it.
    void InsertPage(Page* page, Spread* master, int index);
    // Hands the page back to the caller and drops the layers' entries for it.
    Page* RemovePage(int index);
    // Scales every page that differs from the size by more than one unit
    // in either direction, about the spread's origin.
    void ScalePages(int width, int height);

    // The page under a rectangle: the context's page while drawn as a
    // master; else the one it overlaps most, else the one whose centre is
    // nearest (page 0 on a tie); -1 without pages, and for a master spread
    // unless forced.
    int GetPageIndexAt(const CRect& rect, bool force);
    // By the object's world bounding box.
    int GetPageIndexOfObject(DrawObject* object, bool force);
    // Forced; null for no page.
    Page* GetPageOfObject(DrawObject* object);

    // Null for a spread numbered -1; else the first layer's first master.
    Spread* GetMaster();
    // Whether the master is the first master of one of the layers.
    bool UsesMaster(const Spread* master);
    // Whether any layer names the master for any page.
    bool LayerUsesMaster(const Spread* master);
    // Resolves the masters the layers and pages read from the property form
    // by their master-list index.
    void ResolveMasterSpreads(IDornelDoc* document);
    void SetMasterContext(int pageSpreadNumber, int pageIndex, bool active);
    const MasterContext& GetMasterContext() const { return m_MasterContext; }
    // Moves the objects of the first layer by the difference of page 0's
    // height between the page spread and this master, so that objects
    // kept at the bottom of the master follow the page's bottom.
    void ApplyPageHeightToMaster(Spread* pageSpread);
    // Gives every frame the wrap shapes of the other objects of the spread
    // and, on a page spread, of the masters under the frame's page. A
    // master recomputes the page spreads that use it unless the changed
    // object does not wrap.
    void UpdateTextWrap(DrawObject* changedObject);
    // While one is held, the spread's text-wrap updates wait, and the last
    // to end makes one: objects added and moved one after another rewrap
    // once instead of at every step.
    class TextWrapHold
    {
    public:
        explicit TextWrapHold(Spread* spread);
        ~TextWrapHold();
        TextWrapHold(const TextWrapHold&) = delete;
        TextWrapHold& operator=(const TextWrapHold&) = delete;

    private:
        Spread* m_pSpread;
    };
    // Recomposes the stories whose text shows page numbers.
    void RefreshPageNumberFields(CObject* hint);

    // Drawing in the editing view, in document units: the papers (grown by
    // bleed on the sides that face away from the other pages), the papers
    // alone, the margins, and the masters under each page with the layers.
    // With the document's colour scheme in force (and not drawing for draw
    // mode 5) pages show the scheme, or a copy that takes the page's own
    // background where its settings (or its first layer's master's) switch
    // one on.
    void DrawPages(VorelGDI::CRenderContextStack& context, int bleed);
    void DrawPapers(VorelGDI::CRenderContextStack& context);
    void DrawMargins(VorelGDI::CRenderContextStack& context);
    void RenderWithMasters(VorelGDI::CRenderContextStack& context);
    // The guides of every visible layer across the rectangle (the union of
    // the pages for an empty one).
    virtual void DrawGuides(VorelGDI::CRenderContextStack& context, const CRect& rect = CRect());
    // Each page hint draws itself.
    void DrawPageHints(VorelGDI::CRenderContextStack& context);

    // Guides. The first guide within the tolerance of x (vertical guides)
    // or y (horizontal ones) on a visible, unlocked layer, in layer order.
    bool FindGuideAt(bool vertical, int x, int y, int tolerance, Layer*& layer, int& index);
    // From the centre of the pages, widened to take in every guide.
    CRect GetGuidesExtent();
    void SetGuideMargin(int margin);
    // Each layer keeps its masters' objects at this spread's page height.
    void ApplyMasterHeights();

    // Page hints, owned. GetPageHint throws std::out_of_range past the end;
    // IndexOfPageHint answers the count for a hint not held. Every change
    // but an add without notify broadcasts hint 0.
    int GetPageHintCount() const { return static_cast<int>(m_PageHints.size()); }
    CPageHint* GetPageHint(int index) const;
    int IndexOfPageHint(const CPageHint* hint) const;
    void AddPageHint(CPageHint* hint, bool notify);
    // Hands the hint back without deleting it.
    void RemovePageHint(CPageHint* hint);
    // These two delete: each hint deleted is announced first (hint 46 with
    // it, 47 after), so that a tool holding it lets go.
    void RemovePageHintAt(int index);
    // The new hint takes the old one's place; the old one is the caller's.
    void ReplacePageHint(CPageHint* old, CPageHint* replacement);
    void DeleteAllPageHints();

    // Empties the selection and fills it with the objects of the current
    // layers.
    void SelectAll(Selection& selection);

    bool GetIncludeByDefault() const { return m_bIncludeByDefault; }
    void SetIncludeByDefault(bool include) { m_bIncludeByDefault = include; }
    CString GetMasterSpreadName() const { return m_strMasterSpreadName; }
    void SetMasterSpreadName(const CString& name) { m_strMasterSpreadName = name; }

    void Serialize(CArchive& ar) override;
    // The drawable's properties, then "Pages", "WebPageProperties",
    // "IncludeByDefault", "MasterSpreadName" and "PageHints".
    bool ExchangeProperties(PropertyExchange& ex) override;

    // Where the master under the page is drawn: its origin goes to offset.
    bool GetMasterPlacement(int pageIndex, CPoint& offset) const;
    // Every layer keeps one master entry per page: a layer copied from a
    // spread of another page count is fitted to this one.
    void MatchMasterEntriesToPages();

private:
    void AddMasterWrapShapes(Frame* frame, int pageIndex);
    // The form before every layer was stored whole: its first layer's
    // objects stand among the other layers, its guides follow the pages.
    void ReadLayersOfSingleLayerForm(CArchive& ar);
    void SerializePages(CArchive& ar);
    void DeletePages();
    // Without moving the revision on: for a spread no list holds.
    void FreePages();
    void SerializePageHints(CArchive& ar);
    void NotifyPageHintsChanged();
    void DeletePageHintAt(int index);
    // The page settings that decide how page index i is drawn: those of the
    // master the first layer names for it, else the spread's own.
    WebPageProperties* GetDrawingPageProperties(int pageIndex);

    IDornelDoc* m_pDocument = nullptr;
    std::vector<Page*> m_Pages;
    int m_nSpreadNumber = -1;
    MasterContext m_MasterContext;
    std::unique_ptr<WebPageProperties> m_pPageProperties;
    std::vector<std::unique_ptr<CPageHint>> m_PageHints;
    CString m_strArchived;
    bool m_bIncludeByDefault = true;
    QUuid m_Identity;
    CString m_strMasterSpreadName;
    // TextWrapHold's count, and whether an update waits for it.
    int m_nTextWrapHolds = 0;
    bool m_bTextWrapPending = false;
};
