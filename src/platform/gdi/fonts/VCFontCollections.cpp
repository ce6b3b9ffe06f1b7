#include "platform/gdi/fonts/VCFontCollections.h"

#include <algorithm>

#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/fonts/VCFontListener.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/gdi/fonts/VCMRUFonts.h"

namespace {

CString CollectionKey(const CString& name)
{
    return CString(u"Settings\\Font Collections\\") + name;
}

CString ValueName(int index)
{
    return CString(QStringLiteral("Font%1").arg(index + 1));
}

VCRegistry* UserRegistry()
{
    VCAppRegistry* registry = VCAppRegistry::Instance();
    return registry ? registry->GetRegistry(0) : nullptr;
}

} // namespace

VCFontCollections& VCFontCollections::Instance()
{
    static VCFontCollections collections;
    return collections;
}

VCFontCollections::VCFontCollections()
{
    VCMRUFonts::Instance().AddListener([this] { Tell([](VCFontListener* listener) { listener->OnMRUUpdated(); }); });
}

template <typename Call>
void VCFontCollections::Tell(Call call)
{
    // A listener may stop listening, or another start, while it is told.
    const std::vector<VCFontListener*> listeners = m_listeners;
    for (VCFontListener* listener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            call(listener);
}

const VCFontCollection& VCFontCollections::InstalledFontCollection()
{
    if (!m_installed) {
        m_installed.emplace(CString(u"Installed"));
        for (const VCFont& font : VCInstalledFonts::GetAll())
            m_installed->Add(font);
    }
    return *m_installed;
}

VCFontCollection VCFontCollections::WebSafeFontCollection()
{
    VCFontCollection safe(CString(u"Websafe"));
    for (const VCFont& font : InstalledFontCollection().GetFonts())
        if (!font.IsRaster() && font.GetWebExportStrategy() == VCFont::WebSafe)
            safe.Add(font);
    return safe;
}

VCFontCollection VCFontCollections::MRUFontCollection()
{
    VCFontCollection recent(CString(u"MRU"));
    const VCFontCollection& installed = InstalledFontCollection();
    for (const CString& face : VCMRUFonts::Instance().GetFonts())
        if (const VCFont* font = installed.Find(face))
            recent.Add(*font);
    return recent;
}

VCFontCollection* VCFontCollections::GetFontCollection(const CString& name)
{
    const QString key = name.ToQString().toCaseFolded();
    auto found = m_named.find(key);
    if (found != m_named.end())
        return found->second.get();
    auto collection = std::make_unique<VCFontCollection>(name);
    if (const VCRegistry* registry = UserRegistry()) {
        const VCFontCollection& installed = InstalledFontCollection();
        const CString section = CollectionKey(name);
        for (const CString& value : registry->GetValueNameList(section)) {
            // A family no longer installed is kept in the store but not listed.
            if (const VCFont* font = installed.Find(registry->GetString(section, value)))
                collection->Add(*font);
        }
    }
    VCFontCollection* result = collection.get();
    m_named.emplace(key, std::move(collection));
    return result;
}

void VCFontCollections::StoreCollection(const VCFontCollection& collection) const
{
    VCRegistry* registry = UserRegistry();
    if (!registry)
        return;
    const CString section = CollectionKey(collection.GetName());
    // Families stored before but not installed now stay in the store.
    std::vector<CString> faces;
    const VCFontCollection& installed = const_cast<VCFontCollections*>(this)->InstalledFontCollection();
    for (const CString& value : registry->GetValueNameList(section)) {
        const CString face = registry->GetString(section, value);
        if (!installed.Contains(face))
            faces.push_back(face);
    }
    for (const VCFont& font : collection.GetFonts())
        faces.push_back(font.GetFaceName());
    registry->DeleteKey(section);
    for (size_t i = 0; i < faces.size(); ++i)
        registry->Set(section, ValueName(int(i)), faces[i]);
}

bool VCFontCollections::ToggleInCollection(const CString& name, const VCFont& font)
{
    VCFontCollection* collection = GetFontCollection(name);
    const bool added = !collection->Remove(font.GetFaceName()) && collection->Add(font);
    StoreCollection(*collection);
    Tell([](VCFontListener* listener) { listener->OnFavouritesUpdated(); });
    return added;
}

void VCFontCollections::SetWebExportStrategy(const VCFont& font, int strategy)
{
    VCFont::SetChosenWebExportStrategy(font.GetFaceName(), strategy);
}

void VCFontCollections::AnnounceFontsUpdate()
{
    m_installed.reset();
    // The named collections hold copies of the families: read them again.
    m_named.clear();
    Tell([](VCFontListener* listener) { listener->OnFontsUpdated(); });
    Tell([](VCFontListener* listener) { listener->OnWebsafeUpdated(); });
}

void VCFontCollections::AddListener(VCFontListener* listener)
{
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void VCFontCollections::RemoveListener(VCFontListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void VCFontCollections::Reload()
{
    m_installed.reset();
    m_named.clear();
    VCFont::ReloadChosenWebExportStrategies();
    VCMRUFonts::Instance().Reload();
}
