#pragma once

#include "document/web/DocAssetUser.h"
#include <vector>

#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CStringArray.h"
#include "web/objects/NavBarObject.h"

class NavBarStyle;
class NavBarStyleDocAsset;
class NavTree;
class NavTreeDocAsset;
class ResourceManager;
class ScriptNavBarOptionTreeRoot;
template <typename Owner> class AttributeTable;

// A navigation bar drawn by a script template of its type: the links its
// kind picks, the type's scripts and entry points, its option values, and
// two shared assets (a custom tree, a style). On the page it shows a
// picture of the published bar made in idle time, or its stored picture,
// or a labelled placeholder. Stored only as named properties.
class ScriptNavBarObject : public NavBarObject, public DocAssetUser
{
    DECLARE_SERIAL(ScriptNavBarObject)

public:
    static constexpr int kNaturalWidth = 150000;
    static constexpr int kNaturalHeight = 75000;

    ScriptNavBarObject();
    ScriptNavBarObject(const ScriptNavBarObject& other);
    ~ScriptNavBarObject() override;

    // The type, the links, the options (deep) and the assets (shared); not
    // the previews.
    void CopyScriptNavBar(const ScriptNavBarObject& other);

    bool GetIncludeChildren() const { return m_bIncludeChildren; }
    void SetIncludeChildren(bool on) { m_bIncludeChildren = on; }
    const CString& GetScriptName() const { return m_strScriptName; }
    void SetScriptName(const CString& name) { m_strScriptName = name; }
    const CString& GetNavBarDescription() const { return m_strNavBarDescription; }
    void SetNavBarDescription(const CString& text) { m_strNavBarDescription = text; }
    const CString& GetCategory() const { return m_strCategory; }
    void SetCategory(const CString& category) { m_strCategory = category; }
    int GetCategoryId() const { return m_nCategoryId; }
    void SetCategoryId(int id) { m_nCategoryId = id; }
    const CString& GetCategoryPriority() const { return m_strCategoryPriority; }
    void SetCategoryPriority(const CString& priority) { m_strCategoryPriority = priority; }
    VorelGDI::DocResource* GetScript() const { return m_pScript.get(); }
    void SetScript(VorelGDI::DocResource* script) { m_pScript = script; }
    const CString& GetEntryPoint() const { return m_strEntryPoint; }
    void SetEntryPoint(const CString& entry) { m_strEntryPoint = entry; }
    VorelGDI::DocResource* GetNoScriptScript() const { return m_pNoScriptScript.get(); }
    void SetNoScriptScript(VorelGDI::DocResource* script) { m_pNoScriptScript = script; }
    const CString& GetNoScriptEntryPoint() const { return m_strNoScriptEntryPoint; }
    void SetNoScriptEntryPoint(const CString& entry) { m_strNoScriptEntryPoint = entry; }
    const CStringArray& GetOtherResources() const { return m_OtherResources; }
    void SetOtherResources(const CStringArray& names);

    NavTreeDocAsset* GetNavTreeDocAsset() const { return m_pNavTree.get(); }
    // Registers with the asset while the bar is in a document.
    void SetNavTreeDocAsset(NavTreeDocAsset* asset);
    NavBarStyleDocAsset* GetNavBarStyleDocAsset() const { return m_pStyle.get(); }
    // Registers with the asset when the bar was registered with the old one.
    void SetNavBarStyleDocAsset(NavBarStyleDocAsset* asset);
    NavTree* GetNavTree() const;
    NavBarStyle* GetNavBarStyle() const;
    bool IsNavTreeRegistered() const { return m_bNavTreeRegistered; }
    bool IsStyleRegistered() const { return m_bStyleRegistered; }
    // The bar's style makes it a Flash movie.
    bool IsFlash() const;
    // A shared Flash style of the older layout is rebuilt in the current
    // one as the bar is read; the new movie goes into the manager.
    void ConvertLegacyFlashStyle(ResourceManager* manager);

    ScriptNavBarOptionTreeRoot* GetOptionTree() const { return m_pOptionTree.get(); }
    // A deep copy of the tree, or none.
    void SetOptionTree(const ScriptNavBarOptionTreeRoot* tree);

    // The fresh preview; the stored one goes.
    void SetPreview(VorelGDI::BitmapResource* preview);
    VorelGDI::BitmapResource* GetFreshPreview() const { return m_pFreshPreview.get(); }
    VorelGDI::BitmapResource* GetStoredPreview() const { return m_pStoredPreview.get(); }
    bool IsPreviewBusy() const { return m_bPreviewBusy; }
    void SetPreviewBusy(bool busy) { m_bPreviewBusy = busy; }

    // Drops the fresh preview and the queued one, and marks the bar stale.
    void Invalidate();
    // Regenerates when stale (previews on only).
    bool EnsureUpToDate();

    // --- NavBarObject
    bool Regenerate() override;
    bool RegenerateNow() override;
    bool IsUpToDate() override;
    bool DependsOnCurrentPage() const override;
    bool DependsOnRefresh() const override;
    void ResetGenerated() override;

    // --- DrawObject
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    CSize GetNaturalSize() const override;
    CString GetDescription() const override;
    // The bar's own tool, once the tools are registered.
    const CRuntimeClass* GetEditToolClass() const override;
    void InvalidatePreview(int delay) override;
    DrawObject* UpdatePreview(int resolution, bool force) override;
    void CopyFrom(const DrawObject* other) override;
    void SetScale(const V2DLtScale& scale) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    void RecalcBoundingBoxes() override;
    void OnReturnedToDocument() override;
    void OnRemovedFromDocument() override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The bar's own settings in the property form's order, after the bar's
    // common ones; all but the picture are copied. No archive holds them.
    static const AttributeTable<ScriptNavBarObject>& GetAttributeTable();

    // --- DocAssetUser
    void OnDocAssetChanged(DocAsset* asset) override;

    // The placeholder's colours.
    static DWORD PlaceholderColour();

private:
    void RegisterWithAssets();
    void UnregisterFromAssets();
    // The fresh picture is gone; the last one shown is kept as stored.
    void DropFreshPreview();
    // The values the table's rows reach through the bar's setters.
    std::vector<CString> GetOtherResourceNames() const;
    void SetOtherResourceNames(std::vector<CString> names);
    Kernel::CPtr<NavTreeDocAsset> GetHeldNavTree() const;
    void SetHeldNavTree(Kernel::CPtr<NavTreeDocAsset> asset);
    Kernel::CPtr<NavBarStyleDocAsset> GetHeldStyle() const;
    void SetHeldStyle(Kernel::CPtr<NavBarStyleDocAsset> asset);
    // The picture stored with the bar: the last one shown.
    Kernel::CPtr<VorelGDI::BitmapResource> GetShownPreview() const;
    void SetStoredPreview(Kernel::CPtr<VorelGDI::BitmapResource> preview);

    bool m_bPreviewBusy = false;
    bool m_bIncludeChildren = true;
    CString m_strScriptName;
    CString m_strNavBarDescription;
    CString m_strCategory;
    int m_nCategoryId = -1;
    CString m_strCategoryPriority;
    Kernel::CPtr<VorelGDI::DocResource> m_pScript;
    CString m_strEntryPoint;
    Kernel::CPtr<VorelGDI::DocResource> m_pNoScriptScript;
    CString m_strNoScriptEntryPoint;
    CStringArray m_OtherResources;
    Kernel::CPtr<NavTreeDocAsset> m_pNavTree;
    bool m_bNavTreeRegistered = false;
    Kernel::CPtr<NavBarStyleDocAsset> m_pStyle;
    bool m_bStyleRegistered = false;
    std::unique_ptr<ScriptNavBarOptionTreeRoot> m_pOptionTree;
    Kernel::CPtr<VorelGDI::BitmapResource> m_pFreshPreview;
    Kernel::CPtr<VorelGDI::BitmapResource> m_pStoredPreview;
};
