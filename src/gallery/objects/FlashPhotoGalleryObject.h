#pragma once

#include <memory>

#include "platform/gdi/CScriptSnippet.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CPtr.h"
#include "web/export/IPublishedFlashGallery.h"
#include "web/objects/VideoObject.h"

template <typename Owner> class AttributeTable;
class CGalleryObject;
class DornelDoc;

// The page object of the Flash photo gallery: a Flash movie whose player
// comes from a template folder, whose images are an image set and whose
// settings are a parameter template. It writes the player's data files
// and a copy of the player into the set's export folder and registers them
// as the movie's files, so publishing copies them with the page.
//
// No Flash player runs in this program: the gallery shows its cached
// picture, or the Flash placeholder.
//
// Stored as named properties: the drawable, the image set, then the rows
// of its table and the cached picture. The movie's own settings, files and
// parameters are made again after a read.
class FlashPhotoGalleryObject : public VideoObject, public IPublishedFlashGallery
{
    DECLARE_SERIAL(FlashPhotoGalleryObject)

public:
    static const AttributeTable<FlashPhotoGalleryObject>& GetAttributeTable();
    static constexpr int kTemplateFolder = 0;

    FlashPhotoGalleryObject();
    FlashPhotoGalleryObject(const FlashPhotoGalleryObject& source);
    ~FlashPhotoGalleryObject() override;

    // A copy's gallery: the movie, a clone of the image set, the template
    // and music; the files and flags are its own from now on.
    void InitFrom(const FlashPhotoGalleryObject& source);
    // The template's player becomes the movie's; with loadParams its
    // settings become the parameter template. MUSIC takes the music file's
    // name.
    void LoadTemplate(const CString& name, DornelDoc* document, bool loadParams);
    // The first template of the kind's folder, by name.
    static CString GetDefaultTemplate();

    CGalleryObject* GetGalleryObject() const { return m_pGallery.get(); }
    // Takes the set over, deleting the present one.
    void SetGallery(CGalleryObject* set);
    // Forgets the set without deleting it: the caller has taken it over.
    CGalleryObject* DetachGallery();
    VorelGDI::CScriptSnippet& GetParamTemplate() { return m_paramTemplate; }
    const VorelGDI::CScriptSnippet& GetParamTemplate() const { return m_paramTemplate; }
    const CString& GetTemplateName() const { return m_strTemplateName; }
    const CString& GetMusicFile() const { return m_strMusicFile; }
    void SetMusicFile(const CString& file) { m_strMusicFile = file; }
    bool IsConvertedFromLegacy() const { return m_bConvertedFromLegacy; }
    bool IsSavedInDocument() const { return m_bSavedInDocument; }
    bool AreFilesOwnedByDocument() const { return m_bFilesOwnedByDocument; }
    const CString& GetSwfFileName() const { return m_strSwfFile; }
    const CString& GetParamFileName() const { return m_strParamFile; }
    const CString& GetSilentParamFileName() const { return m_strSilentParamFile; }

    // The data file and its silent twin, registered as the movie's files
    // with the music copies.
    void WriteDataFiles(bool fixedNames);
    void CopyPlayer();
    void WriteFilesAndPlayer(bool fixedNames);
    // Every file there before publishing.
    void EnsureExportFiles();
    // The local address the preview plays, its files made when missing.
    CString GetPreviewUrl();
    void UsePublishedParamFile();
    void UseSilentParamFile();
    CString GetPlayerPath() const;
    CString GetParamFilePath() const;
    // The player copy, the two data files and the music copies to the
    // document's gallery register (kept while a saved document needs
    // them), else deleted.
    void ReleaseFiles();
    // There is no player window here: the cached picture is what shows.
    void CreatePreviewWindow() {}
    void ReleasePreviewWindow() {}
    void ForcePreviewFromCache();
    bool IsPreviewFromCache() const { return m_bPreviewFromCache; }
    // The drawable part of an edited copy, the movie link kept.
    void AssignKeepingLink(const DrawObject* source);

    VorelGDI::CLtBitmap* GetCachedBitmap() const { return m_pCachedBitmap.get(); }
    void SetCachedBitmap(VorelGDI::CLtBitmap* bitmap) { m_pCachedBitmap = bitmap; }
    // 1 for this kind, 2 for the slide show.
    int GetGalleryKind() const { return 1; }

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
    bool LoadProperties(PropertyExchange& ex);
    // The stored form of the kind that held its own images.
    bool ConvertLegacy(PropertyExchange& ex);
    // Copies the music file and the music player; registers the copies
    // when asked.
    void CopyMusic(bool registerCopies);

    std::unique_ptr<CGalleryObject> m_pGallery;
    CString m_strTemplateName;
    VorelGDI::CScriptSnippet m_paramTemplate;
    CString m_strSwfFile;
    CString m_strParamFile;
    CString m_strSilentParamFile;
    CString m_strMusicFile;
    bool m_bFilesOwnedByDocument = false;
    bool m_bConvertedFromLegacy = false;
    bool m_bSavedInDocument = false;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pCachedBitmap;
    bool m_bPreviewFromCache = false;
};
