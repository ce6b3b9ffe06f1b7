/*
 * Answers questions about an installed family by asking fontconfig's current configuration anew on
 * each call, with nothing kept in between. The name becomes a search pattern, and the matching
 * fonts become entries sorted by file path. The kind and licence checks build that same list and
 * judge the family by its first entry alone; the licence check then also reads that entry's file
 * into memory.
 */
#include "platform/gdi/fonts/VCFontEnumerator.h"

#include <QFile>

#include <algorithm>
#include <memory>

#include "platform/gdi/fonts/FontconfigHandles.h"
#include "platform/gdi/fonts/VCEmbeddedFont.h"

namespace {

// An index past the last value also gives an empty string, which is how MatchingFamily finds the
// end of the names. The text belongs to the pattern, so it is copied out here.
QString PatternString(FcPattern* pattern, const char* object, int index = 0)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch || !value)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// The family name as the font spells it, of the names that match.
QString MatchingFamily(FcPattern* pattern, const QString& wanted)
{
    for (int i = 0;; ++i) {
        const QString name = PatternString(pattern, FC_FAMILY, i);
        if (name.isEmpty())
            return wanted;
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
}

// Fontconfig has its own weight scale, so its regular 80 becomes 400 and its bold 200 becomes 700.
// A weight that is missing or stored as a range leaves the regular default in place.
LONG WindowsWeight(FcPattern* pattern)
{
    double weight = FC_WEIGHT_REGULAR;
    FcPatternGetDouble(pattern, FC_WEIGHT, 0, &weight);
    const double openType = FcWeightToOpenTypeDouble(weight);
    return openType > 0 ? LONG(openType + 0.5) : FW_NORMAL;
}

// Oblique counts as italic too: anything but roman does.
bool IsItalic(FcPattern* pattern)
{
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
    return slant != FC_SLANT_ROMAN;
}

} // namespace

std::vector<VCEnumeratedFont> VCFontEnumerator::EnumerateFamily(const CString& family)
{
    std::vector<VCEnumeratedFont> fonts;
    const QString wanted = family.ToQString().trimmed();
    if (wanted.isEmpty())
        return fonts;
    FcPatternPtr pattern(FcPatternCreate());
    if (!pattern)
        return fonts;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.toUtf8().constData()));
    // Only the properties named here come back in the listed patterns; one read below but left out
    // here would always look missing.
    FcObjectSetPtr objects(
        FcObjectSetBuild(FC_FAMILY, FC_FULLNAME, FC_FILE, FC_WEIGHT, FC_SLANT, FC_FONTFORMAT, nullptr));
    FcFontSetPtr set(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!set)
        return fonts;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        VCEnumeratedFont entry;
        entry.filePath = CString(PatternString(font, FC_FILE));
        if (entry.filePath.IsEmpty())
            continue;
        entry.fullName = CString(PatternString(font, FC_FULLNAME));
        entry.kind = VCEmbeddedFont::KindOfFormat(PatternString(font, FC_FONTFORMAT).toUtf8());
        entry.logFont.lfFaceName = CString(MatchingFamily(font, wanted));
        // A 10-point font, as asked for by point size (1000 units a point).
        entry.logFont.lfHeight = -10000;
        entry.logFont.lfWeight = WindowsWeight(font);
        entry.logFont.lfItalic = IsItalic(font) ? 1 : 0;
        fonts.push_back(entry);
    }
    // Fontconfig promises no order, and the callers that take the front entry need the same file
    // each time.
    std::sort(fonts.begin(), fonts.end(), [](const VCEnumeratedFont& a, const VCEnumeratedFont& b) {
        return a.filePath.ToQString() < b.filePath.ToQString();
    });
    return fonts;
}

int VCFontEnumerator::GetFamilyKind(const CString& family)
{
    const std::vector<VCEnumeratedFont> fonts = EnumerateFamily(family);
    return fonts.empty() ? VCEmbeddedFont::KindNotInstalled : fonts.front().kind;
}

// False also covers a family that is not installed and a file that does not load.
bool VCFontEnumerator::IsFamilyRestricted(const CString& family)
{
    const std::vector<VCEnumeratedFont> fonts = EnumerateFamily(family);
    if (fonts.empty())
        return false;
    VCEmbeddedFont font;
    return font.Load(ReadFontFile(fonts.front().filePath)) && font.IsRestricted();
}

QByteArray VCFontEnumerator::ReadFontFile(const CString& path)
{
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly) || file.size() > VCEmbeddedFont::kMaxFontFileSize)
        return {};
    // Asking for one byte over the limit shows a file that grew after the size check; a file of
    // exactly the limit is still accepted.
    const QByteArray bytes = file.read(VCEmbeddedFont::kMaxFontFileSize + 1);
    return bytes.size() > VCEmbeddedFont::kMaxFontFileSize ? QByteArray() : bytes;
}
