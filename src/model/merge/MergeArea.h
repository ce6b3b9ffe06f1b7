#pragma once

#include "model/merge/InnerSpread.h"
#include "model/merge/MergeAreaLayoutManager.h"
#include "model/merge/MergeObject.h"

// The repeating area of a data merge: a rectangle on a page whose content
// is laid out once and repeated for successive merge records in a grid of
// tiles across and down the page (or down an extended page). It holds its
// content as an inner spread, its data source as a merge part, and its
// tiling in a layout manager.
//
// Stored forms: docs/formats.md "Merge areas".
class MergeArea : public InnerSpread, public MergeObject
{
    DECLARE_SERIAL(MergeArea)

public:
    // "Repeating Area", the captions drawn in the area's box on screen.
    static constexpr UINT IdsDescription = 1966;
    static constexpr UINT IdsCaptionExtended = 5036;
    static constexpr UINT IdsCornerExtended = 5037;
    static constexpr UINT IdsCaptionTiled = 5038;

    explicit MergeArea(IDornelDoc* document = nullptr);
    ~MergeArea() override;

    // Also points the layout manager back at this area.
    void SetDocument(IDornelDoc* document) override;

    MergeAreaLayoutManager& GetLayoutManager() { return m_LayoutManager; }
    const MergeAreaLayoutManager& GetLayoutManager() const { return m_LayoutManager; }
    // The cached document (set on construction, linking and reading).
    IDornelDoc* GetCachedDocument() const { return m_pCachedDocument; }
    // Gives the layout manager the area's world box as the first tile and
    // the pages of the spread it lies on, then fits the layout to the
    // margins. Nothing when the area lies on no spread.
    void UpdateLayout();

    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    Tree* RelinkChildren() override;
    // Appends the object to the area's content; unless told not to, the
    // text wrap of the page spread takes it in.
    void AddObject(DrawObject* object, bool noTextWrap) { AppendObject(object, noTextWrap); }
    TreeConnection* Disconnect() override;
    DrawObject* GetMergeArea() override { return this; }
    const DrawObject* GetMergeArea() const override { return this; }
    MergeObject* GetMergeObject() override { return this; }
    const MergeObject* GetMergeObject() const override { return this; }
    // The document of the spread the area lies on, not one of its own.
    IDornelDoc* GetDocument() override { return DrawObject::GetDocument(); }
    const IDornelDoc* GetDocument() const override { return DrawObject::GetDocument(); }
    // Size and place of the rectangle, then the layout follows.
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CString GetDescription() const override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    // On screen, a framed box with the tiling named in it under the
    // content; printing and pictures get the content alone.
    int Render(VorelGDI::CRenderContextStack& context) override;
    void RenderHighlight(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override { return nullptr; }
    void FixWebDirectories() override { DrawObject::FixWebDirectories(); }
    void OnRemovedFromDocument() override;
    DrawObject* Clone() const override { return nullptr; }

    // "LayoutManager", the merge part's properties, then the spread's.
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void RenderBox(VorelGDI::CRenderContextStack& context);

    IDornelDoc* m_pCachedDocument = nullptr;
    MergeAreaLayoutManager m_LayoutManager;
};
