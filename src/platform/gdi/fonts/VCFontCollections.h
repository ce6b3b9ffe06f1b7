#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "platform/gdi/fonts/VCFontCollection.h"

class VCFontListener;

// The font lists the program offers: the installed families, the web-safe
// ones among them, the recently used ones and the user's own named
// collections (the favourites), which are kept in the user's registry.
// Every list holds installed families only. UI thread only.
class VCFontCollections
{
public:
    static VCFontCollections& Instance();

    // Every installed family, read once until AnnounceFontsUpdate.
    const VCFontCollection& InstalledFontCollection();
    // The installed families whose web export strategy is 1.
    VCFontCollection WebSafeFontCollection();
    // The recently used families, the latest first.
    VCFontCollection MRUFontCollection();
    // The user's collection of that name, read from the registry the first
    // time; made empty when there is none.
    VCFontCollection* GetFontCollection(const CString& name);
    // Adds the family to the named collection, or removes it when it is
    // there; the collection is stored and the listeners told. Whether the
    // family is in the collection afterwards.
    bool ToggleInCollection(const CString& name, const VCFont& font);

    // The user's web export treatment of a family (0, 1 or 2), stored at
    // once; AnnounceFontsUpdate makes the lists show it.
    void SetWebExportStrategy(const VCFont& font, int strategy);
    // Reads the installed fonts again and tells every listener.
    void AnnounceFontsUpdate();
    // Fonts were put into or taken out of fontconfig's folders while the
    // program runs: fontconfig reads its folders again, the new faces are
    // made drawable, and the lists are refilled (AnnounceFontsUpdate).
    void OnFontChange();

    void AddListener(VCFontListener* listener);
    void RemoveListener(VCFontListener* listener);

    // Forgets everything read, so that the registry and the installed
    // fonts are read again (a test's fresh user folder).
    void Reload();

private:
    VCFontCollections();
    void StoreCollection(const VCFontCollection& collection) const;
    template <typename Call>
    void Tell(Call call);

    std::optional<VCFontCollection> m_installed;
    std::map<QString, std::unique_ptr<VCFontCollection>> m_named;
    std::vector<VCFontListener*> m_listeners;
};
