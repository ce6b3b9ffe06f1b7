#pragma once

#include <array>
#include <memory>

#include "gallery/objects/SlideShowParamMap.h"
#include "platform/gdi/CScriptSnippet.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CPtr.h"
#include "web/export/IPublishedFlashGallery.h"
#include "web/objects/VideoObject.h"

template <typename Owner> class AttributeTable;
class CGalleryObject;
class DornelDoc;
class Hyperlink;

// The page object of the slide-show Flash gallery: a Flash movie playing
// the slide-show player over an image set's albums, or over an outside
// media feed. It keeps three files in the set's export folder (the album
// and image list, the parameter file and its silent twin for previews);
// its settings are a parameter template whose colour keys may follow the
// site's colour scheme.
//
// No command makes one: it comes from documents and their copies. No Flash
// player runs here, so it shows its cached picture or the Flash
// placeholder.
//
// Stored as named properties: the drawable, the image set, the rows of its
// table, the image link, the colour links and the cached picture.
class FlashSlideGalleryObject : public VideoObject, public IPublishedFlashGallery
{
    DECLARE_SERIAL(FlashSlideGalleryObject)

public:
    static const AttributeTable<FlashSlideGalleryObject>& GetAttributeTable();
    static constexpr int kTemplateFolder = 1;
    static constexpr int kDefaultRows = 4;
    static constexpr int kDefaultColumns = 2;

    FlashSlideGalleryObject();
    FlashSlideGalleryObject(const FlashSlideGalleryObject& source);
    ~FlashSlideGalleryObject() override;

    void InitFrom(const FlashSlideGalleryObject& source);
    void LoadTemplate(const CString& name, DornelDoc* document, bool loadParams);
    static const char16_t* PlayerName() { return u"slideshowpro.swf"; }

    CGalleryObject* GetGalleryObject() const { return m_pGallery.get(); }
    void SetGallery(CGalleryObject* set);
    CGalleryObject* DetachGallery();
    VorelGDI::CScriptSnippet& GetParamTemplate() { return m_paramTemplate; }
    const VorelGDI::CScriptSnippet& GetParamTemplate() const { return m_paramTemplate; }
    const CString& GetTemplateName() const { return m_strTemplateName; }

    // A settings file of the player becomes the parameter template; false,
    // with nothing changed, when it cannot be read or is not one (the user
    // is told which).
    bool ImportSettingsFile(const CString& path);
    void ExportSettingsFile(const CString& path);

    void SetMedia(int type, const CString& url);
    int GetMediaType() const { return m_nMediaType; }
    const CString& GetMediaUrl() const { return m_strMediaUrl; }
    bool IsUsingOwnImages() const { return m_nMediaType == 0; }

    // 1 to 8 rows and 1 to 5 columns of album cells; others reset.
    void SetRows(int rows);
    void SetColumns(int columns);
    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }
    bool HasMorePages() const;

    // Takes the link; null for none.
    void SetImageLink(Hyperlink* link);
    Hyperlink* GetImageLink() const { return m_pImageLink.get(); }

    // The scheme colour (0 to 10) each colour key follows, -1 for its own.
    void SetColourSlot(int slot, int colour);
    int GetColourSlot(int slot) const;
    void ClearColourSlots();
    bool HasLinkedColours() const;

    void WriteGalleryXml(bool fixedNames);
    void WriteParamFiles(DornelDoc* document, bool fixedNames, bool openGallery);
    void WriteMediaParamFile(const CString& path);
    void CopyPlayer();
    void CopyAlbumAudio();
    void WritePreviewFiles(DornelDoc* document, bool fixedNames, bool openGallery);
    CString GetPreviewUrl(DornelDoc* document);
    void PrepareForExport(DornelDoc* document);
    // There is no player to reload: nothing to do beyond the checks.
    void RefreshPreview(DornelDoc* document, bool onlyIfLinked);
    void UsePublishedParamFile();
    void UseSilentParamFile();
    CString GetParamFilePath() const;
    CString GetGalleryFilePath() const;
    CString GetPlayerPath() const;
    static CString MakeMediaFileName(const CString& name);
    const CString& GetParamFileName() const { return m_strParamFile; }
    const CString& GetSilentParamFileName() const { return m_strSilentParamFile; }
    const CString& GetGalleryFileName() const { return m_strImageFile; }

    void ReleaseFiles();
    void CreatePreviewWindow() {}
    void ReleasePreviewWindow() {}
    void ForcePreviewFromCache() {}
    void AssignKeepingLink(const DrawObject* source);
    bool IsSavedInDocument() const { return m_bSavedInDocument; }
    bool AreFilesOwnedByDocument() const { return m_bFilesOwnedByDocument; }

    VorelGDI::CLtBitmap* GetCachedBitmap() const { return m_pCachedBitmap.get(); }
    void SetCachedBitmap(VorelGDI::CLtBitmap* bitmap) { m_pCachedBitmap = bitmap; }
    int GetGalleryKind() const { return 2; }

    // Publishing: the pictures exported beside the movie's files, which
    // the movie names while its page is written.
    void PrepareFlashOutput(HTMLExport& exporter) override;
    void FinishFlashOutput() override;

    bool IsFlashGallery() const override { return true; }
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void InitDefaults();
    CString GetConfigCode() const { return m_paramTemplate.GetText(); }
    void SetConfigCode(const CString& text) { m_paramTemplate.SetText(text); }
    CString ExportFolder() const;
    bool ExchangeColourSlots(PropertyExchange& ex);
    void RegisterParamResources();
    void DropFile(DornelDoc* document, const CString& path);
    // GetPreviewUrl's first two steps; with checkOnlyFiles the written
    // files are looked for, not the movie's list.
    void EnsureGalleryFile(bool checkOnlyFiles);
    void EnsureParamFiles(DornelDoc* document, bool checkOnlyFiles);

    std::unique_ptr<CGalleryObject> m_pGallery;
    CString m_strTemplateName;
    VorelGDI::CScriptSnippet m_paramTemplate;
    std::array<int, SlideShowParams::kColourSlots> m_colourSlots;
    CString m_strParamFile;
    CString m_strSilentParamFile;
    CString m_strImageFile;
    std::unique_ptr<Hyperlink> m_pImageLink;
    int m_nRows = kDefaultRows;
    int m_nColumns = kDefaultColumns;
    bool m_bFilesOwnedByDocument = false;
    bool m_bSavedInDocument = false;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pCachedBitmap;
    int m_nMediaType = 0;
    CString m_strMediaUrl;
    // The movie's files while a page with an outside feed is written.
    FileResourceList m_heldResources;
    bool m_bResourcesHeld = false;
};
