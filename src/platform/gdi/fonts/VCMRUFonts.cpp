/*
 * Keeps a short list of font faces in memory, newest first, and mirrors it to numbered values
 * under one registry key. Loading is lazy: the first GetFonts or Add reads the registry, and Add
 * then rewrites the values and calls the listeners. Reload only drops the copy in memory and tells
 * no listener. Nothing here locks, so callers must not use the list from several threads at once.
 */
#include "platform/gdi/fonts/VCMRUFonts.h"

#include <algorithm>

#include "platform/common/VCAppRegistry.h"

namespace {

const char16_t* const kKey = u"Settings\\Recent Fonts";

// Names count from one: index 0 gives Font1, index 9 gives Font10.
CString ValueName(int index)
{
    return CString(QStringLiteral("Font%1").arg(index + 1));
}

} // namespace

VCMRUFonts& VCMRUFonts::Instance()
{
    static VCMRUFonts fonts;
    return fonts;
}

const std::vector<CString>& VCMRUFonts::GetFonts()
{
    if (!m_bLoaded)
        Load();
    return m_fonts;
}

void VCMRUFonts::Load()
{
    // Set before the registry is looked up, so a missing registry is not tried again on each call.
    m_bLoaded = true;
    m_fonts.clear();
    const VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return;
    for (int i = 0; i < kMaxFonts; ++i) {
        const CString face = registry->GetString(kKey, ValueName(i));
        const QString trimmed = face.ToQString().trimmed();
        // A hand-edited store may repeat a face or leave gaps.
        if (trimmed.isEmpty())
            continue;
        const bool known = std::any_of(m_fonts.begin(), m_fonts.end(), [&](const CString& other) {
            return other.ToQString().compare(trimmed, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            m_fonts.emplace_back(trimmed);
    }
}

void VCMRUFonts::Store() const
{
    VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return;
    // Slots past the end are written empty, so no stale face remains: with 3 faces, Font4 to
    // Font10 are blanked.
    for (int i = 0; i < kMaxFonts; ++i)
        registry->Set(kKey, ValueName(i), i < int(m_fonts.size()) ? m_fonts[size_t(i)] : CString());
}

void VCMRUFonts::Add(const CString& face)
{
    const QString name = face.ToQString().trimmed();
    if (name.isEmpty())
        return;
    // Loads the stored list first; otherwise Store would overwrite it with the new face alone.
    GetFonts();
    m_fonts.erase(std::remove_if(m_fonts.begin(), m_fonts.end(),
                                 [&](const CString& other) {
                                     return other.ToQString().compare(name, Qt::CaseInsensitive) == 0;
                                 }),
                  m_fonts.end());
    m_fonts.insert(m_fonts.begin(), CString(name));
    if (int(m_fonts.size()) > kMaxFonts)
        m_fonts.resize(kMaxFonts);
    Store();
    // A listener may stop listening while it is told.
    const std::map<int, Listener> listeners = m_listeners;
    for (const auto& [id, listener] : listeners)
        if (m_listeners.count(id))
            listener();
}

void VCMRUFonts::Reload()
{
    m_bLoaded = false;
    m_fonts.clear();
}

int VCMRUFonts::AddListener(Listener listener)
{
    const int id = m_nNextListener++;
    m_listeners.emplace(id, std::move(listener));
    return id;
}

void VCMRUFonts::RemoveListener(int id)
{
    m_listeners.erase(id);
}
