/*
 * Decides how text in a face may be published on the web, and keeps the weights and slants a
 * family has. The user's choices live in the registry and in one process-wide table, read on first
 * use and guarded by a mutex. WebExportStrategyOf asks that table first and falls back on the
 * face's letters and name. Reloading just marks the table stale; the next get or set reads the
 * registry again.
 */
#include "platform/gdi/fonts/VCFont.h"

#include <QHash>
#include <QString>

#include <mutex>

#include "platform/common/VCAppRegistry.h"

namespace {

// The faces that the usual browser platforms all install.
constexpr const char16_t* kSafeFaces[] = {u"Arial",
                                          u"Arial Black",
                                          u"Comic Sans MS",
                                          u"Courier New",
                                          u"Georgia",
                                          u"Impact",
                                          u"Lucida Console",
                                          u"Lucida Sans Unicode",
                                          u"Palatino Linotype",
                                          u"Tahoma",
                                          u"Times New Roman",
                                          u"Trebuchet MS",
                                          u"Verdana"};

// Holds one value per face: its name is the trimmed face name, its number the strategy.
const char16_t* const kChosenKey = u"Settings\\Font Web Export";

// The user's choices by case-folded face; page writers on other threads
// read them while the fonts are listed.
struct ChosenStrategies
{
    std::mutex lock;
    bool loaded = false;
    QHash<QString, int> strategies;

    // The caller must hold the lock.
    void LoadLocked()
    {
        if (loaded)
            return;
        // Set before the registry is looked up, so when there is none the table stays empty until
        // a reload is asked for.
        loaded = true;
        strategies.clear();
        VCAppRegistry* app = VCAppRegistry::Instance();
        const VCRegistry* registry = app ? app->GetRegistry(0) : nullptr;
        if (!registry)
            return;
        for (const CString& name : registry->GetValueNameList(CString(kChosenKey))) {
            const int strategy = registry->GetInt(CString(kChosenKey), name, -1);
            // Drops the -1 that stands for a missing value or a forgotten choice, and numbers
            // outside 0 to 2.
            if (strategy >= VCFont::WebUnknown && strategy <= VCFont::WebDrawAsPicture)
                strategies.insert(name.ToQString().trimmed().toCaseFolded(), strategy);
        }
    }
};

ChosenStrategies& Chosen()
{
    static ChosenStrategies chosen;
    return chosen;
}

} // namespace

bool VCFont::GetChosenWebExportStrategy(const CString& face, int& strategy)
{
    ChosenStrategies& chosen = Chosen();
    const std::lock_guard<std::mutex> guard(chosen.lock);
    chosen.LoadLocked();
    // Trimmed and case-folded as on insertion, so " ARIAL " finds the choice made for "Arial".
    // When nothing is found, strategy is left as it was.
    const auto found = chosen.strategies.constFind(face.ToQString().trimmed().toCaseFolded());
    if (found == chosen.strategies.constEnd())
        return false;
    strategy = *found;
    return true;
}

void VCFont::SetChosenWebExportStrategy(const CString& face, int strategy)
{
    const QString name = face.ToQString().trimmed();
    if (name.isEmpty())
        return;
    ChosenStrategies& chosen = Chosen();
    const std::lock_guard<std::mutex> guard(chosen.lock);
    // Loading must come before the change: a load afterwards would clear the table, and with no
    // registry the choice would be lost.
    chosen.LoadLocked();
    const bool forget = strategy < WebUnknown || strategy > WebDrawAsPicture;
    if (forget)
        chosen.strategies.remove(name.toCaseFolded());
    else
        chosen.strategies.insert(name.toCaseFolded(), strategy);
    VCAppRegistry* app = VCAppRegistry::Instance();
    // Written while the lock is held, so table and registry take changes from several threads in
    // the same order. Forgetting stores -1, which the next load skips.
    if (VCRegistry* registry = app ? app->GetRegistry(0) : nullptr)
        registry->Set(CString(kChosenKey), CString(name), forget ? -1 : strategy);
}

void VCFont::ReloadChosenWebExportStrategies()
{
    ChosenStrategies& chosen = Chosen();
    const std::lock_guard<std::mutex> guard(chosen.lock);
    chosen.loaded = false;
}

// The user's choice beats both rules, and missing letters beat the name: "verdana" with letters
// gives WebSafe, without them WebDrawAsPicture.
int VCFont::WebExportStrategyOf(const CString& face, bool hasLatinLetters)
{
    int strategy = WebUnknown;
    if (GetChosenWebExportStrategy(face, strategy))
        return strategy;
    if (!hasLatinLetters)
        return WebDrawAsPicture;
    const QString name = face.ToQString().trimmed();
    for (const char16_t* safe : kSafeFaces)
        if (name.compare(QString::fromUtf16(safe), Qt::CaseInsensitive) == 0)
            return WebSafe;
    return WebUnknown;
}

void VCFont::AddNativeWeight(int weight, bool italic)
{
    // Weight and slant count together: 700 upright and 700 italic are two entries.
    if (!IsNativeWeight(weight, italic))
        m_weights.push_back({weight, italic});
}

void VCFont::GetNativeWeight(int index, int& weight, bool& italic) const
{
    // Throws std::out_of_range for a bad index, a negative one included, before either output is
    // written.
    const NativeWeight& native = m_weights.at(size_t(index));
    weight = native.weight;
    italic = native.italic;
}

bool VCFont::IsNativeWeight(int weight, bool italic) const
{
    for (const NativeWeight& native : m_weights)
        if (native.weight == weight && native.italic == italic)
            return true;
    return false;
}
