/*
 * Decides which font draws a face a document asks for, and holds that document's substitute lists
 * and embedded fonts. GetClosestInstalled tries the face itself, then the installed substitutes of
 * its entry, then GetDefaultSubstitute, which asks fontconfig and falls back on a built-in table
 * of Windows faces. The map looks faces up through Folded, so case and outer spaces make no
 * difference. The map's own lists have no lock, while the static lookups that cache answers guard
 * them with a mutex and drop them when the font database generation changes. UpdateInstallation
 * links the two lists by turning installed embedded fonts into substitution entries.
 */
#include "platform/gdi/fonts/VCFontMap.h"

#include "platform/gdi/fonts/FontconfigHandles.h"
#include "platform/gdi/fonts/VCFontFace.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace {

const char16_t* const SansFace = u"DejaVu Sans";
const char16_t* const SerifFace = u"DejaVu Serif";
const char16_t* const MonoFace = u"DejaVu Sans Mono";

// The common Windows faces by the free family that looks most like them,
// for a machine where fontconfig offers nothing better; keys folded to
// lower case.
const QHash<QString, const char16_t*>& WindowsFaces()
{
    // Built on the first call, which the language makes thread-safe for a local static, and then
    // only read. That is why GetDefaultSubstitute can use it outside its lock. Keys must be in the
    // form Folded produces, or the lookup misses them.
    static const QHash<QString, const char16_t*> faces = [] {
        QHash<QString, const char16_t*> h;
        for (const char* name :
             {"arial", "arial black", "arial narrow", "arial unicode ms", "calibri", "candara", "century gothic",
              "comic sans ms", "corbel", "franklin gothic medium", "gill sans mt", "helvetica", "impact",
              "lucida grande", "lucida sans", "lucida sans unicode", "microsoft sans serif", "ms sans serif",
              "segoe ui", "tahoma", "trebuchet ms", "verdana"})
            h.insert(QString::fromLatin1(name), SansFace);
        for (const char* name :
             {"book antiqua", "bookman old style", "cambria", "century schoolbook", "constantia", "garamond",
              "georgia", "ms serif", "palatino", "palatino linotype", "times", "times new roman"})
            h.insert(QString::fromLatin1(name), SerifFace);
        for (const char* name : {"andale mono", "consolas", "courier", "courier new", "lucida console",
                                 "lucida sans typewriter"})
            h.insert(QString::fromLatin1(name), MonoFace);
        return h;
    }();
    return faces;
}

// The common key for comparing faces: " ARIAL " and "Arial" both become "arial". Spaces inside the
// name are kept.
QString Folded(const CString& face)
{
    return face.ToQString().trimmed().toCaseFolded();
}

bool SameFace(const CString& a, const CString& b)
{
    return Folded(a) == Folded(b);
}

bool IsGenericFamily(const QString& family)
{
    // The whole name is compared, so "Sans" is generic but "DejaVu Sans" is not.
    static const QStringList generic = {
        QStringLiteral("serif"),   QStringLiteral("sans-serif"), QStringLiteral("sans"),  QStringLiteral("monospace"),
        QStringLiteral("mono"),    QStringLiteral("cursive"),    QStringLiteral("fantasy"), QStringLiteral("emoji"),
        QStringLiteral("math"),    QStringLiteral("system-ui")};
    return generic.contains(family, Qt::CaseInsensitive);
}

// The family fontconfig matches for the face, as the browser asks for it:
// the face itself or a face the configuration names for it (the
// metric-compatible one where the system has one); empty when fontconfig
// would only fall back on a generic family, whose choice says nothing of
// the face. The name is only ever a family, never parsed as a pattern
// (which could name a file).
QString FontconfigMatch(const QString& face)
{
    if (face.isEmpty())
        return QString();
    const FcPatternPtr pattern(FcPatternCreate());
    if (!pattern)
        return QString();
    const QByteArray family = face.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    // Applies the configuration's rules, which put the families they name for the face into the
    // pattern's family list. It has to run before the loop reads that list, and before
    // FcDefaultSubstitute and FcFontMatch, which expect a substituted pattern.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    // The families named for the face, up to the first generic one.
    QStringList named;
    // If the list becomes Arial, Liberation Sans, sans-serif, DejaVu Sans, the loop keeps the
    // first two. Names after the generic one say nothing about this face and must not make a match
    // count.
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern.get(), FC_FAMILY, i, &value) == FcResultMatch && value; ++i) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(value));
        if (IsGenericFamily(name))
            break;
        named << name;
    }
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const FcPatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* matched = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch || !matched)
        return QString();
    const QString found = QString::fromUtf8(reinterpret_cast<const char*>(matched));
    // FcFontMatch returns the nearest font even when nothing fits the name, so its answer counts
    // just when it is one of the families collected above. With Arial and Liberation Sans
    // collected, a match of DejaVu Sans gives an empty result.
    return named.contains(found, Qt::CaseInsensitive) ? found : QString();
}

} // namespace

// The style is a suffix in fixed order, bold before italic. Weights below FW_BOLD add nothing, so
// a weight of 600 in italic gives "Arial Italic".
CString VCMappedFont::GetFullFace() const
{
    QString full = m_font.lfFaceName.ToQString();
    if (m_font.lfWeight >= FW_BOLD)
        full += QStringLiteral(" Bold");
    if (m_font.lfItalic)
        full += QStringLiteral(" Italic");
    return CString(full);
}

const VCMappedFont& VCMappedFonts::Get(int index) const
{
    if (index < 0 || index >= GetCount())
        throw std::out_of_range("substitute index out of range");
    return m_substitutes[size_t(index)];
}

void VCMappedFonts::AddDefault()
{
    // Works on a copy, so the substitute keeps the weight, slant and other fields of the replaced
    // font and differs in its face alone. A repeated call appends a further entry, as the list is
    // not searched first.
    LOGFONT font = m_font.GetLogFont();
    font.lfFaceName = VCFontMap::GetDefaultSubstitute(font.lfFaceName);
    m_substitutes.emplace_back(font, VCMappedFont::KindDefault);
}

// Weights are compared by class: 400 and 600 count as the same, and so do 700 and 900. The face is
// compared with CString's own equality, not through SameFace. The first match wins.
int VCMappedFonts::Find(const LOGFONT& font) const
{
    for (int index = 0; index < GetCount(); ++index) {
        const LOGFONT& listed = m_substitutes[size_t(index)].GetLogFont();
        if (listed.lfFaceName == font.lfFaceName && (listed.lfWeight >= FW_BOLD) == (font.lfWeight >= FW_BOLD) &&
            (listed.lfItalic != 0) == (font.lfItalic != 0))
            return index;
    }
    return -1;
}

void VCMappedFonts::Delete(int index)
{
    if (index >= 0 && index < GetCount())
        m_substitutes.erase(m_substitutes.begin() + index);
}

void VCMappedFonts::MoveBy(int index, int distance)
{
    if (index < 0 || index >= GetCount())
        return;
    // The target is the position in the finished list. With A B C D, index 1 and distance 2 give
    // target 3; erasing B leaves A C D, and inserting at 3 gives A C D B. The upper limit, count -
    // 1, is the end of the shortened list, so the insertion point stays valid.
    const int target = std::clamp(index + distance, 0, GetCount() - 1);
    // A copy, because the erase below would invalidate a reference to the element.
    const VCMappedFont moved = m_substitutes[size_t(index)];
    m_substitutes.erase(m_substitutes.begin() + index);
    m_substitutes.insert(m_substitutes.begin() + target, moved);
}

// The pointer leads into the vector, so it must not be kept across a SetMap that adds an entry or
// a RemoveMap. The same holds for the results of Get and GetMap.
VCMappedFonts* VCFontMap::GetEntry(int index)
{
    return index >= 0 && index < GetCount() ? &m_maps[size_t(index)] : nullptr;
}

const VCMappedFonts& VCFontMap::Get(int index) const
{
    if (index < 0 || index >= GetCount())
        throw std::out_of_range("font map index out of range");
    return m_maps[size_t(index)];
}

const VCMappedFonts* VCFontMap::GetMap(const CString& faceName) const
{
    for (const VCMappedFonts& map : m_maps)
        if (SameFace(map.GetFont().GetFaceName(), faceName))
            return &map;
    return nullptr;
}

void VCFontMap::SetMap(const VCMappedFonts& map)
{
    for (VCMappedFonts& existing : m_maps)
        if (SameFace(existing.GetFont().GetFaceName(), map.GetFont().GetFaceName())) {
            // Replacing in place keeps the entry's index, so positions a caller holds still refer
            // to the same faces. A new face goes to the end.
            existing = map;
            return;
        }
    m_maps.push_back(map);
}

bool VCFontMap::RemoveMap(const CString& faceName)
{
    return std::erase_if(m_maps, [&](const VCMappedFonts& m) { return SameFace(m.GetFont().GetFaceName(), faceName); }) != 0;
}

// Builds and folds the whole family list on every call, which is why the lookups made during
// layout cache its answer. A blank name is never installed.
bool VCFontMap::IsInstalled(const CString& faceName)
{
    const QString wanted = Folded(faceName);
    if (wanted.isEmpty())
        return false;
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(),
                       [&](const QString& family) { return family.toCaseFolded() == wanted; });
}

bool VCFontMap::IsAvailable(const CString& faceName)
{
    if (IsInstalled(faceName))
        return true;
    // A face outside the Windows table is not available here, even though GetDefaultSubstitute
    // would name something to draw it with. The second test is needed because a face taken from
    // the table comes back from there unchecked.
    return WindowsFaces().contains(Folded(faceName)) && IsInstalled(GetDefaultSubstitute(faceName));
}

// The order gives an installed face priority over its own substitution entry. Substitutes that are
// not installed are passed over, so the first usable one wins rather than the first listed.
CString VCFontMap::GetClosestInstalled(const LOGFONT& font) const
{
    if (IsInstalled(font.lfFaceName))
        return CString(font.lfFaceName.ToQString().trimmed());
    if (const VCMappedFonts* map = GetMap(font.lfFaceName))
        for (int i = 0; i < map->GetCount(); ++i)
            if (IsInstalled(map->Get(i).GetFaceName()))
                return map->Get(i).GetFaceName();
    return GetDefaultSubstitute(font.lfFaceName);
}

// The cheap tests come first: a face without a table or a character without an entry returns
// before the lock is taken. For Wingdings, 0xF0A7 is reduced to 0xA7 and gives 0x25AA when the
// face is missing.
char32_t VCFontMap::GetSymbolStandIn(const CString& faceName, char32_t c)
{
    // The symbols lists and bullets are made of.
    static const QHash<char16_t, char32_t> wingdings = {
        {0x6C, 0x25CF}, {0x6D, 0x274D}, {0x6E, 0x25A0}, {0x6F, 0x25A1}, {0x70, 0x25FB}, {0x71, 0x2751},
        {0x72, 0x2752}, {0x73, 0x2B27}, {0x74, 0x29EB}, {0x75, 0x25C6}, {0x76, 0x2756}, {0x77, 0x2B25},
        {0x9E, 0x00B7}, {0x9F, 0x2022}, {0xA0, 0x25AA}, {0xA1, 0x25CB}, {0xA4, 0x25C9}, {0xA5, 0x25CE},
        {0xA7, 0x25AA}, {0xA8, 0x25FB}, {0xAA, 0x2726}, {0xAB, 0x2605}, {0xAC, 0x2736}, {0xAD, 0x2734},
        {0xAE, 0x2739}, {0xAF, 0x2735}, {0xD8, 0x27A2}, {0xE8, 0x2794}, {0xF0, 0x21E8}, {0xFB, 0x2718},
        {0xFC, 0x2714}, {0xFD, 0x2612}, {0xFE, 0x2611},
    };
    static const QHash<char16_t, char32_t> symbol = {
        {0xA7, 0x2663}, {0xA8, 0x2666}, {0xA9, 0x2665}, {0xAA, 0x2660}, {0xB0, 0x00B0},
        {0xB7, 0x2022}, {0xD7, 0x22C5}, {0xE0, 0x25CA},
    };
    const QString face = Folded(faceName);
    const QHash<char16_t, char32_t>* table =
        face == u"wingdings" ? &wingdings : face == u"symbol" ? &symbol : nullptr;
    if (!table)
        return c;
    const char32_t code = c >= 0xF020 && c <= 0xF0FF ? c - 0xF000 : c;
    // The range test must precede the cast: 0x1006C cut to 16 bits would be 0x6C and would wrongly
    // find an entry.
    const auto found = code <= 0xFF ? table->constFind(char16_t(code)) : table->constEnd();
    if (found == table->constEnd())
        return c;
    // Asked for every marker laid out, on preview threads too: whether the
    // face is installed is kept until fonts are installed or removed.
    static std::mutex guard;
    static unsigned generation = 0;
    static QHash<QString, bool> installed;
    // Held to the end, including the IsInstalled query and the read through the iterator, since
    // another thread's insert or clear could invalidate it.
    const std::lock_guard<std::mutex> lock(guard);
    if (generation != VorelGDI::VCFontFace::GetDatabaseGeneration()) {
        generation = VorelGDI::VCFontFace::GetDatabaseGeneration();
        installed.clear();
    }
    auto known = installed.constFind(face);
    if (known == installed.constEnd())
        known = installed.insert(face, IsInstalled(faceName));
    // For an installed face the caller gets c as passed in, still in the private area if it was
    // there, and not the reduced code.
    return known.value() ? c : found.value();
}

CString VCFontMap::GetDefaultSubstitute(const CString& faceName)
{
    // Asked for every run laid out, on preview and export threads too: each
    // face's answer is kept until fonts are installed or removed.
    static std::mutex guard;
    static unsigned generation = 0;
    static QHash<QString, QString> substitutes;
    const QString face = Folded(faceName);
    {
        // The lock covers just the lookup and is released before the slow fontconfig query. Two
        // threads may therefore work out the same face at once; the later insert replaces the
        // earlier one.
        const std::lock_guard<std::mutex> lock(guard);
        if (generation != VorelGDI::VCFontFace::GetDatabaseGeneration()) {
            generation = VorelGDI::VCFontFace::GetDatabaseGeneration();
            substitutes.clear();
        }
        if (const auto known = substitutes.constFind(face); known != substitutes.constEnd())
            return CString(known.value());
    }
    QString substitute = FontconfigMatch(faceName.ToQString().trimmed());
    // fontconfig's answer must also be a family Qt lists, as Qt is what IsInstalled asks.
    // Otherwise the table decides: "Georgia" gives DejaVu Serif, and a face the table lacks, or a
    // blank name, gives DejaVu Sans.
    if (substitute.isEmpty() || !IsInstalled(CString(substitute)))
        substitute = QString::fromUtf16(WindowsFaces().value(face, SansFace));
    const std::lock_guard<std::mutex> lock(guard);
    substitutes.insert(face, substitute);
    return CString(substitute);
}

bool VCFontMap::IsEmbedded(const CString& faceName) const
{
    return std::any_of(m_embedded.begin(), m_embedded.end(), [&](const Embedded& e) { return SameFace(e.face, faceName); });
}

const CString& VCFontMap::GetEmbeddedFace(int index) const
{
    if (index < 0 || index >= GetEmbeddedCount())
        throw std::out_of_range("embedded font index out of range");
    return m_embedded[size_t(index)].face;
}

// Also empty for a face embedded with empty data; IsEmbedded tells the two cases apart.
QByteArray VCFontMap::GetEmbeddedData(const CString& faceName) const
{
    for (const Embedded& e : m_embedded)
        if (SameFace(e.face, faceName))
            return e.data;
    return QByteArray();
}

void VCFontMap::Embed(const CString& faceName, const QByteArray& data)
{
    if (Folded(faceName).isEmpty())
        throw std::invalid_argument("embedded font without a face name");
    for (Embedded& e : m_embedded)
        if (SameFace(e.face, faceName)) {
            e.data = data;
            // The font object belongs to the replaced data, so it is dropped. The face also counts
            // as used again until the next MarkAsUsed.
            e.font.reset();
            e.used = true;
            return;
        }
    m_embedded.push_back(Embedded{faceName, data});
}

void VCFontMap::Embed(std::shared_ptr<VCEmbeddedFont> font)
{
    if (!font)
        throw std::invalid_argument("no embedded font");
    const CString& face = font->GetLogFont().lfFaceName;
    // Stores the bytes first: this call rejects a blank face and clears the entry's font object,
    // so the object can be attached only afterwards. The move below empties font, which is fine
    // because Embed keeps one entry per face.
    Embed(face, font->GetData());
    for (Embedded& e : m_embedded)
        if (SameFace(e.face, face))
            e.font = std::move(font);
}

// The map keeps ownership. The pointer holds while this map or another owner shares the font, and
// replacing or removing the entry gives up this map's share. A face embedded as bytes alone gives
// null.
VCEmbeddedFont* VCFontMap::GetEmbeddedFont(const CString& faceName) const
{
    for (const Embedded& e : m_embedded)
        if (SameFace(e.face, faceName))
            return e.font.get();
    return nullptr;
}

void VCFontMap::MarkAsUsed(const std::vector<CString>& faceNames)
{
    // Every flag is overwritten, so calls do not add up: pass all the faces in use at once. An
    // empty list marks every font unused, but nothing is removed here.
    for (Embedded& e : m_embedded)
        e.used = std::any_of(faceNames.begin(), faceNames.end(), [&](const CString& n) { return SameFace(n, e.face); });
}

bool VCFontMap::IsEmbeddedUsed(const CString& faceName) const
{
    return std::any_of(m_embedded.begin(), m_embedded.end(),
                       [&](const Embedded& e) { return e.used && SameFace(e.face, faceName); });
}

void VCFontMap::UpdateInstallation()
{
    for (const Embedded& e : m_embedded) {
        // An entry is needed only where the installed family differs from the face; otherwise a
        // search for the face finds the font directly.
        if (!e.font || !e.font->IsInstalled() || SameFace(e.font->GetInstalledFamily(), e.face))
            continue;
        LOGFONT installed = e.font->GetLogFont();
        installed.lfFaceName = e.font->GetInstalledFamily();
        VCMappedFonts map(VCMappedFont(e.font->GetLogFont()));
        map.Add(VCMappedFont(installed, VCMappedFont::KindEmbedded));
        // Replaces an entry the face already has, together with the substitutes listed in it. The
        // loop is not disturbed, since SetMap changes m_maps and not m_embedded.
        SetMap(map);
    }
}

bool VCFontMap::RemoveEmbeddedFont(const CString& faceName)
{
    // Gives up this map's share of the font object. Copies of the map share it too, so the object
    // lives on while one of them holds it.
    return std::erase_if(m_embedded, [&](const Embedded& e) { return SameFace(e.face, faceName); }) != 0;
}
