#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCConfigurable.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CString.h"

class CArchive;
class VCRegistry;
class VCFontMap;
namespace Story {
class CGlyphAttsDelta;
class CLogPos;
class CParaAttsDelta;
class CStyleSheet;
} // namespace Story

// The application's settings: every user option with its default, kept in
// the user's settings archive and overridden value by value by the user's
// registry key "Attributes".
class AppAttributesMgr : public VCAttributesMgr, public VCConfigurable
{
    DECLARE_SERIAL(AppAttributesMgr)

public:
    AppAttributesMgr() = default;

    // The application's settings keep no archive form of their own.
    void Serialize(CArchive& ar) override;

    // Registers every option key with its default into this manager (a
    // value already present survives; "MediaBar Add Folder" is set on every
    // run).
    virtual void SetDefaults();
    // Writes the settings archive, then the registry values that exist.
    // False when the archive could not be written; the store is unchanged.
    virtual bool Save();

    CString GetDefaultKey() const override { return CString(u"Attributes"); }
    // The start-up load: archive, defaults, registry values, renderers.
    bool LoadDefaultConfiguration() override;
    bool SaveDefaultConfiguration() override { return Save(); }
    // Writes the whole store as a settings archive at the path; false when
    // it could not be written.
    bool SaveConfiguration(const CString& path);
    // Settings are read only by the start-up load, which also applies the
    // defaults and the registry: reading by key alone does nothing.
    bool LoadConfiguration(const CString& key);

    // The path of the settings archive.
    static CString GetConfigFile();
    void LoadRegistryValues();
    void SaveRegistryValues();
    // Fills "Renderer Available" once: bit n set offers renderer type n.
    void DetectRenderers();

    // Each sets the target key to the value the source holds under the key
    // (converted to the default's type), or to the default when the source
    // is null or lacks it. A source that is the target keeps its value.
    static void AddDefault(VCAttributesMgr& target, const VCAttributesMgr* source, const CString& key,
                           const CVariant& defaultValue);
    static void AddBoolDefault(VCAttributesMgr& target, const VCAttributesMgr* source, const CString& key,
                               bool defaultValue);
    static void AddIntDefault(VCAttributesMgr& target, const VCAttributesMgr* source, const CString& key,
                              int defaultValue);
    static void AddDoubleDefault(VCAttributesMgr& target, const VCAttributesMgr* source, const CString& key,
                                 double defaultValue);
    static void AddStringDefault(VCAttributesMgr& target, const VCAttributesMgr* source, const CString& key,
                                 const CString& defaultValue);
    // The rectangle is kept as the text "left,top,right,bottom".
    static void AddRectDefault(VCAttributesMgr& target, const VCAttributesMgr* source, const CString& key,
                               const RECT& defaultValue);
    // A copy of the source's object under the key, or of the default.
    static void AddObjectDefault(VCAttributesMgr& target, const VCAttributesMgr* source, const CString& key,
                                 IPropHandler* defaultObject);

    // The defaults of new objects, from the source where it holds them.
    // The style sheet (may be null) checks the paragraph styles that text
    // defaults name.
    static void AddObjectDefaults(VCAttributesMgr& target, const VCAttributesMgr* source,
                                  const Story::CStyleSheet* styleSheet = nullptr);

    // "DefaultFontMap" from the source, or the given map.
    static void AddFontMapDefault(VCAttributesMgr& target, const VCAttributesMgr* source,
                                  const VCFontMap& defaultMap);
    // A text-attributes key: the source's deltas, or deltas that name the
    // styles (a name only when the sheet, if any, has such a style).
    static void AddStoryDefault(VCAttributesMgr& target, const VCAttributesMgr* source,
                                const Story::CStyleSheet* styleSheet, const CString& key,
                                const CString& paraStyle, const CString& glyphStyle);

    // The application takes the document's object defaults and saves them.
    static bool SaveDocumentDefaults(VCAttributesMgr& documentManager, const Story::CStyleSheet* styleSheet);

    // A new reference to the "DefaultFontMap" map; null when missing.
    static Kernel::CPtr<VCFontMap> GetDefaultFontMap(const VCAttributesMgr& manager);
    // Stores a copy of the map without its embedded fonts.
    static void SetDefaultFontMap(VCAttributesMgr& manager, const VCFontMap& map);
    // The key's deltas (either may be null); false when the key is missing.
    static bool GetStoryDefaults(const VCAttributesMgr& manager, const CString& key,
                                 Kernel::CPtr<Story::CParaAttsDelta>& paraDelta,
                                 Kernel::CPtr<Story::CGlyphAttsDelta>& glyphDelta);
    // Copies of the deltas under the key (null clears).
    static void SetStoryDefaults(VCAttributesMgr& manager, const CString& key, const Story::CParaAttsDelta* paraDelta,
                                 const Story::CGlyphAttsDelta* glyphDelta);
    // The text formatting at the position, as the key's defaults, without
    // its hyperlink and spelling state; nothing for a position in no story.
    static void SetStoryDefaultsFromPosition(VCAttributesMgr& manager, const CString& key,
                                             const Story::CLogPos& position);

    // The option keys with their defaults, in registration order.
    static std::vector<std::pair<CString, CVariant>> GetOptionDefaults();

    // Computed defaults.
    // A system colour to base the pasteboard on: a mid grey becomes 136 grey.
    static DWORD PasteboardBaseColour(DWORD systemColour);
    static DWORD PasteboardColour1(DWORD baseColour);
    static DWORD PasteboardColour2(DWORD baseColour);
    static CString DefaultAuthorName();
    static CString PicturesFolder();

private:
    // Each value name under the registry key "Attributes".
    void ForEachRegistryValue(const std::function<void(VCRegistry&, const CString&, const CString&)>& visit) const;
};

// The application's settings, made on first use.
AppAttributesMgr* GetAppAttributes();
