#pragma once

#include <memory>

#include "model/DrawObject.h"
#include "model/HyperlinkTarget.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class PropertyExchange;
template <typename Owner> class AttributeTable;
class HyperlinkTree;
class HyperlinkTreeIterator;
class NavBarShownLinks;
class Spread;
class WebSiteDocPage;

// The base of the navigation bars placed on a page: a drawable whose
// children are generated from the site tree and rebuilt whenever the site
// changes. It holds which pages the bar links to, where its links open, the
// point that stays put when it is rebuilt and the labels of its fixed links,
// and remembers the site state it was built from so that stale bars are
// found and rebuilt. Generated children are never stored.
//
// Stored forms: docs/formats.md "Navigation bars".
class NavBarObject : public DrawObject
{
    DECLARE_DYNAMIC(NavBarObject)

public:
    // Which links the bar shows; a number outside the list behaves as Home.
    enum FactoryType
    {
        TopLevel = 0,
        ParentLevel = 1,
        SameLevel = 2,
        PreviousAndNext = 3,
        ChildLevel = 4,
        Home = 5,
        Previous = 6,
        Next = 7,
        Up = 8,
        Back = 9,
        Custom = 10,
        Breadcrumb = 11,
        Anchor = 12,
        MultiLevel = 13
    };

    // The point of the bounding box that stays fixed when the bar is rebuilt.
    enum AnchorPointType
    {
        AnchorTop = 0,
        AnchorBottom = 1,
        AnchorLeft = 2,
        AnchorRight = 3,
        AnchorTopLeft = 4,
        AnchorTopRight = 5,
        AnchorBottomLeft = 6,
        AnchorBottomRight = 7,
        AnchorCenter = 8
    };

    static constexpr int kSchema = 7;

    NavBarObject();
    // The bar takes the custom tree.
    NavBarObject(int factoryType, bool includeHome, bool includeParent, bool includeAnchors, bool hideCurrent,
                 bool named, bool horizontal, int anchorPoint, HyperlinkTree* customTree,
                 const HyperlinkTarget& target);
    // The drawable part and every setting; the copy is stale.
    NavBarObject(const NavBarObject& other);
    ~NavBarObject() override;

    // --- settings
    int GetFactoryType() const { return m_nFactoryType; }
    void SetFactoryType(int type) { m_nFactoryType = type; }
    bool GetIncludeHome() const { return m_bIncludeHome; }
    void SetIncludeHome(bool on) { m_bIncludeHome = on; }
    bool GetIncludeParent() const { return m_bIncludeParent; }
    void SetIncludeParent(bool on) { m_bIncludeParent = on; }
    bool GetIncludeAnchors() const { return m_bIncludeAnchors; }
    void SetIncludeAnchors(bool on) { m_bIncludeAnchors = on; }
    bool GetHorizontal() const { return m_bHorizontal; }
    void SetHorizontal(bool on) { m_bHorizontal = on; }
    bool GetNamed() const { return m_bNamed; }
    void SetNamed(bool on) { m_bNamed = on; }
    bool GetHideCurrent() const { return m_bHideCurrent; }
    void SetHideCurrent(bool on) { m_bHideCurrent = on; }
    int GetAnchorPoint() const { return m_nAnchorPoint; }
    void SetAnchorPoint(int point) { m_nAnchorPoint = point; }
    HyperlinkTree* GetCustomTree() const { return m_pCustomTree.get(); }
    // The bar takes the tree (or none).
    void SetCustomTree(HyperlinkTree* tree);
    // The bar's tree, which the caller now owns; the bar has none.
    HyperlinkTree* ReleaseCustomTree() { return m_pCustomTree.release(); }
    const HyperlinkTarget& GetTarget() const { return m_Target; }
    void SetTarget(const HyperlinkTarget& target) { m_Target = target; }
    const CString& GetCustomHomeText() const { return m_strCustomHomeText; }
    void SetCustomHomeText(const CString& text) { m_strCustomHomeText = text; }
    const CString& GetCustomPrevText() const { return m_strCustomPrevText; }
    void SetCustomPrevText(const CString& text) { m_strCustomPrevText = text; }
    const CString& GetCustomNextText() const { return m_strCustomNextText; }
    void SetCustomNextText(const CString& text) { m_strCustomNextText = text; }
    const CString& GetCustomUpText() const { return m_strCustomUpText; }
    void SetCustomUpText(const CString& text) { m_strCustomUpText = text; }
    const CString& GetCustomBackText() const { return m_strCustomBackText; }
    void SetCustomBackText(const CString& text) { m_strCustomBackText = text; }

    // The custom text when set, otherwise the fixed word.
    CString GetHomeText() const;
    CString GetPrevText() const;
    CString GetNextText() const;
    CString GetUpText() const;
    CString GetBackText() const;

    // --- generation
    // Every setting of the other bar; the children are then reset.
    virtual void CopyNavBarSettings(const NavBarObject& other);
    // Deletes the generated children and marks the bar stale.
    virtual void ResetGenerated();
    // Rebuilds the children unless the bar is up to date; false when the
    // rebuild failed.
    virtual bool UpdateGenerated();
    virtual bool Regenerate() = 0;
    // The rebuild of a refresh that may keep the user waiting: bars whose
    // picture is made later make it at once.
    virtual bool RegenerateNow() { return Regenerate(); }
    virtual bool IsUpToDate();
    virtual bool DependsOnCurrentPage() const;
    virtual bool DependsOnAnchors() const;
    virtual bool DependsOnRefresh() const;

    // The page spread whose links the bar shows: the page under it, or on a
    // master page the page the master is shown for; off the pages the
    // site's first page; null when there is none.
    Spread* GetCurrentPageSpread();
    WebSiteDocPage* GetCurrentSitePage();
    // New iterators the caller deletes, of the bar's kind or of another.
    HyperlinkTreeIterator* BuildLinkTree(DornelDoc* document, WebSiteDocPage* page, bool forExport);
    HyperlinkTreeIterator* BuildLinkTreeOfKind(DornelDoc* document, WebSiteDocPage* page, bool forExport,
                                               int kind);
    // Deletes the children and records what the new ones are built for;
    // each Regenerate calls it first.
    void MarkUpToDate();
    // Moves the rebuilt bar so that its anchor point is where it was in the
    // previous bounds; returns their width.
    int AlignToAnchorPoint(const CRect& previous);
    // Counts every rebuild, so that a snapshot can tell its children are
    // no longer the recorded ones.
    int GetRegenerateCount() const { return m_nRegenerateCount; }

    // --- DrawObject
    int Accept(VisitorObject* visitor) override;
    void CopyFrom(const DrawObject* other) override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    ObjectPosition* CreatePosition(int mode) override;
    // Back in the document by a command (insert, undo of a delete).
    void OnReturnedToDocument() override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The bar's settings; the drawable's own state is not among them, as a
    // bar copies only its settings from another.
    static const AttributeTable<NavBarObject>& GetAttributeTable();

protected:
    DornelDoc* GetDornelDoc();
    // A derived reader's rule: kind Custom without a tree lists the home page.
    void CustomWithoutTreeToHome();
    // The transform of a bar whose contents give it its size: its scale
    // left out (with flags, the move that came with the scale too).
    static V2DLtGeneral WithoutScale(const V2DLtGeneral& transform, int flags);
    // The target as older archives held it: its kind and frame name.
    static void SerializeOldTarget(CArchive& ar, NavBarObject& bar, int schema);

private:
    void DeleteChildren();
    // What the bar's links show for its page now; null without a document.
    std::shared_ptr<const NavBarShownLinks> ShowLinks();

    int m_nFactoryType = TopLevel;
    bool m_bIncludeHome = false;
    bool m_bIncludeParent = false;
    bool m_bIncludeAnchors = false;
    bool m_bHorizontal = true;
    bool m_bNamed = false;
    bool m_bHideCurrent = false;
    int m_nAnchorPoint = AnchorTopLeft;
    std::unique_ptr<HyperlinkTree> m_pCustomTree;
    HyperlinkTarget m_Target;
    CString m_strCustomHomeText;
    CString m_strCustomPrevText;
    CString m_strCustomNextText;
    CString m_strCustomUpText;
    CString m_strCustomBackText;
    Spread* m_pBuiltForPage = nullptr;
    int m_nBuiltSiteCount = -1;
    int m_nBuiltAnchorCount = 0;
    int m_nBuiltRefreshCount = 0;
    int m_nRegenerateCount = 0;
    // What the links showed when the children were built.
    std::shared_ptr<const NavBarShownLinks> m_pBuiltLinks;
    // What they showed when the bar was last found stale, and for which
    // state of the site, so that its rebuild need not read them again.
    struct PendingLinks
    {
        std::shared_ptr<const NavBarShownLinks> links;
        int siteCount = -1;
        int anchorCount = 0;
        Spread* page = nullptr;
    };
    PendingLinks m_Pending;
};
