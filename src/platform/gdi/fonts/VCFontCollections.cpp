/*
 * Builds the font lists a user picks from: installed, web-safe, recently used and named
 * collections kept in the registry. The installed list is built on first use and the others draw
 * their families from it, so a change of fonts must drop it together with the named collections,
 * which hold copies. OnFontChange refreshes fontconfig and Qt first, then drops the lists and
 * tells the listeners. Toggling a family changes the named collection, stores it and then tells
 * them.
 */
#include "platform/gdi/fonts/VCFontCollections.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>

#include <algorithm>

#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/fonts/FontconfigHandles.h"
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
    // Numbered from 1: index 0 gives "Font1".
    return CString(QStringLiteral("Font%1").arg(index + 1));
}

VCRegistry* UserRegistry()
{
    VCAppRegistry* registry = VCAppRegistry::Instance();
    return registry ? registry->GetRegistry(0) : nullptr;
}

// The font files fontconfig lists now, each with its first family name.
QHash<QString, QString> FontconfigFiles()
{
    QHash<QString, QString> files;
    FcPatternPtr pattern(FcPatternCreate());
    // The null pointer ends the variable argument list.
    FcObjectSetPtr objects(FcObjectSetBuild(FC_FILE, FC_FAMILY, nullptr));
    if (!pattern || !objects)
        return files;
    FcFontSetPtr set(FcFontList(nullptr, pattern.get(), objects.get()));
    // A null set makes no rounds. The strings belong to the set, so they are copied before it
    // goes; a file listed more than once keeps the family inserted last.
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            files.insert(QString::fromUtf8(reinterpret_cast<const char*>(file)),
                         QString::fromUtf8(reinterpret_cast<const char*>(family)));
    }
    return files;
}

// Qt reads the system's fonts once, so a face installed later is drawn only
// once it is added to Qt's own font database; one taken away again is
// removed from it. Which files were added here, by file.
void ShowFontFilesToQt()
{
    static QHash<QString, int> added;
    const QHash<QString, QString> files = FontconfigFiles();
    // Files that are gone are taken out before Qt's families are read below, so their families do
    // not count as known.
    for (auto it = added.begin(); it != added.end();) {
        if (files.contains(it.key())) {
            ++it;
            continue;
        }
        QFontDatabase::removeApplicationFont(it.value());
        it = added.erase(it);
    }
    QSet<QString> known;
    for (const QString& family : QFontDatabase::families())
        known.insert(family.toCaseFolded());
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        // The known families are not extended in this loop, so the regular and bold files of one
        // new family are both added in the same pass.
        if (known.contains(it.value().toCaseFolded()) || added.contains(it.key()))
            continue;
        const int id = QFontDatabase::addApplicationFont(it.key());
        // A file Qt refuses is not recorded, so the next font change tries it again.
        if (id >= 0)
            added.insert(it.key(), id);
    }
}

} // namespace

VCFontCollections& VCFontCollections::Instance()
{
    static VCFontCollections collections;
    return collections;
}

VCFontCollections::VCFontCollections()
{
    // Passes changes of the recent fonts on to this object's own listeners.
    VCMRUFonts::Instance().AddListener([this] { Tell([](VCFontListener* listener) { listener->OnMRUUpdated(); }); });
}

template <typename Call>
void VCFontCollections::Tell(Call call)
{
    // A listener may stop listening, or another start, while it is told.
    const std::vector<VCFontListener*> listeners = m_listeners;
    // Each listener is looked up in the live list first: if the first of two removes the second,
    // the second's pointer is compared but not called. One added meanwhile waits for the next
    // announcement.
    for (VCFontListener* listener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            call(listener);
}

// The reference is good until AnnounceFontsUpdate or Reload drops the list, so do not hold it
// across either.
const VCFontCollection& VCFontCollections::InstalledFontCollection()
{
    if (!m_installed) {
        m_installed.emplace(CString(u"Installed"));
        for (const VCFont& font : VCInstalledFonts::GetAll())
            m_installed->Add(font);
    }
    return *m_installed;
}

// Returns a collection of copies, which later font changes do not touch.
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
    // Keeps the order of the recent list and passes over faces that are not installed.
    for (const CString& face : VCMRUFonts::Instance().GetFonts())
        if (const VCFont* font = installed.Find(face))
            recent.Add(*font);
    return recent;
}

// Gives a collection even when nothing is stored, then an empty one. The pointer stays good while
// other collections are added, but not after AnnounceFontsUpdate or Reload.
VCFontCollection* VCFontCollections::GetFontCollection(const CString& name)
{
    // Names differing in letter case share one collection, which keeps the spelling of the first
    // request.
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
    // The cast is needed because asking for the installed list may build it.
    const VCFontCollection& installed = const_cast<VCFontCollections*>(this)->InstalledFontCollection();
    for (const CString& value : registry->GetValueNameList(section)) {
        const CString face = registry->GetString(section, value);
        if (!installed.Contains(face))
            faces.push_back(face);
    }
    for (const VCFont& font : collection.GetFonts())
        faces.push_back(font.GetFaceName());
    // The old values must be read before this. Without the deletion a shorter list would leave old
    // entries behind: from X (not installed), A and B, removing A writes X as Font1 and B as
    // Font2, and the old Font3 would still name B.
    registry->DeleteKey(section);
    for (size_t i = 0; i < faces.size(); ++i)
        registry->Set(section, ValueName(int(i)), faces[i]);
}

bool VCFontCollections::ToggleInCollection(const CString& name, const VCFont& font)
{
    VCFontCollection* collection = GetFontCollection(name);
    // Add runs when there was nothing to remove, so the result is true just when the family has
    // been put in.
    const bool added = !collection->Remove(font.GetFaceName()) && collection->Add(font);
    // Stored before the listeners hear of it, so one that reads the registry finds the new list.
    // The collection pointer is not used after that, as a listener may drop the collections.
    StoreCollection(*collection);
    Tell([](VCFontListener* listener) { listener->OnFavouritesUpdated(); });
    return added;
}

void VCFontCollections::SetWebExportStrategy(const VCFont& font, int strategy)
{
    // Records the choice alone: no listener is told, and families already listed keep the strategy
    // they hold.
    VCFont::SetChosenWebExportStrategy(font.GetFaceName(), strategy);
}

void VCFontCollections::AnnounceFontsUpdate()
{
    // Dropped before anyone is told, so a listener asking for a list gets a rebuilt one. Pointers
    // and references into the old lists end here.
    m_installed.reset();
    // The named collections hold copies of the families: read them again.
    m_named.clear();
    Tell([](VCFontListener* listener) { listener->OnFontsUpdated(); });
    Tell([](VCFontListener* listener) { listener->OnWebsafeUpdated(); });
}

// The order matters: Qt is matched against the files fontconfig lists after its rescan, and
// listeners are told once both are up to date.
void VCFontCollections::OnFontChange()
{
    // Fontconfig rescans its folders by itself only now and then.
    FcInitReinitialize();
    ShowFontFilesToQt();
    VCInstalledFonts::ForgetLogFonts();
    AnnounceFontsUpdate();
}

void VCFontCollections::AddListener(VCFontListener* listener)
{
    // Null and repeated listeners are ignored. The list does not own them, so a listener must be
    // removed before it is destroyed.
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
    // Comes last, so whatever reacts to the recent fonts being reloaded finds the old lists
    // already dropped.
    VCMRUFonts::Instance().Reload();
}
