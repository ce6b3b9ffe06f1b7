/*
 * Lists the installed font families through fontconfig and describes each as a VCFont with its
 * logical font, raster flag, web export strategy and traits. GetAll and Find both run through
 * ListFamilies, which merges the files of a family into one entry, and the remaining queries
 * filter or extend their results. For each new family ListFamilies calls GetLogFont, which derives
 * pitch and family class from the font file's own tables. Those answers, failures included, stay
 * in a mutex-guarded cache until ForgetLogFonts empties it, so it has to be called when the
 * installed fonts change.
 */
#include "platform/gdi/fonts/VCInstalledFonts.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/gdi/fonts/FontconfigHandles.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCFontEnumerator.h"

namespace {

// Big-endian fields, each checked against the data's size.
std::optional<quint32> ReadU32(const QByteArray& data, qsizetype at)
{
    // The sizes are signed, so data shorter than the field makes the limit negative and every
    // offset fails: with 3 bytes the limit is -1.
    if (at < 0 || at > data.size() - 4)
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

std::optional<quint16> ReadU16(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at > data.size() - 2)
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return quint16((p[0] << 8) | p[1]);
}

// Packs four characters in the order ReadU32 reads them, so the results compare directly: "post"
// becomes 0x706F7374. The casts to quint8 stop a negative char from spreading its sign into the
// higher bytes.
constexpr quint32 Tag(const char (&t)[5])
{
    return (quint32(quint8(t[0])) << 24) | (quint32(quint8(t[1])) << 16) | (quint32(quint8(t[2])) << 8) |
           quint32(quint8(t[3]));
}

// Where a table starts and how long it is; nothing when it is missing or
// does not lie inside the data.
struct TableSpan
{
    // Counted from the start of the data, not from the start of the font, also inside a
    // collection.
    qsizetype offset = 0;
    qsizetype length = 0;
};

std::optional<TableSpan> FindTable(const QByteArray& data, qsizetype fontStart, quint32 tag)
{
    // The table count lies 4 bytes into the font, and the 16-byte records start at 12, each with
    // tag, checksum, offset and length. The second record of a font at 0 is therefore at 28.
    const auto count = ReadU16(data, fontStart + 4);
    if (!count)
        return std::nullopt;
    for (int i = 0; i < *count; ++i) {
        const qsizetype record = fontStart + 12 + qsizetype(i) * 16;
        const auto recordTag = ReadU32(data, record);
        const auto offset = ReadU32(data, record + 8);
        const auto length = ReadU32(data, record + 12);
        // A record cut off by the end of the data ends the search, since those after it would lie
        // further out still.
        if (!recordTag || !offset || !length)
            return std::nullopt;
        if (*recordTag != tag)
            continue;
        // The length is held against the bytes left after the offset: in 1000 bytes, a table at
        // 900 may be 100 long but not 101.
        if (qsizetype(*offset) > data.size() || qsizetype(*length) > data.size() - qsizetype(*offset))
            return std::nullopt;
        return TableSpan{qsizetype(*offset), qsizetype(*length)};
    }
    return std::nullopt;
}

} // namespace

// Combines the pitch (low bits) with the family class (high bits) in one byte. Unreadable data
// gives the "don't care" values, and a missing table merely leaves out what it would have told.
// The class tests run from most to least specific, and the first that fits decides.
BYTE VCInstalledFonts::ReadPitchAndFamily(const QByteArray& data)
{
    qsizetype fontStart = 0;
    const auto version = ReadU32(data, 0);
    if (!version)
        return FF_DONTCARE | DEFAULT_PITCH;
    // A font collection starts with its own header, whose first font offset is at byte 12. The
    // first font speaks for the whole file.
    if (*version == Tag("ttcf")) {
        const auto first = ReadU32(data, 12);
        if (!first || qsizetype(*first) >= data.size())
            return FF_DONTCARE | DEFAULT_PITCH;
        fontStart = qsizetype(*first);
    }
    bool fixed = false;
    // The fixed-pitch field takes bytes 12 to 15 of the table, hence the minimum of 16. Any value
    // but zero means fixed.
    if (const auto post = FindTable(data, fontStart, Tag("post")); post && post->length >= 16)
        fixed = ReadU32(data, post->offset + 12).value_or(0) != 0;
    const BYTE pitch = fixed ? FIXED_PITCH : VARIABLE_PITCH;
    const auto os2 = FindTable(data, fontStart, Tag("OS/2"));
    // The ten PANOSE bytes fill 32 to 41, so 42 bytes are needed. This test is what keeps the
    // unchecked data.at calls in byteAt within the data.
    if (!os2 || os2->length < 42)
        return (fixed ? FF_MODERN : FF_DONTCARE) | pitch;
    // The class (high byte of sFamilyClass) and the PANOSE numbers, as the
    // family of a Windows logical font is derived from them.
    const int familyClass = ReadU16(data, os2->offset + 30).value_or(0) >> 8;
    const auto byteAt = [&](int k) { return int(quint8(data.at(os2->offset + 32 + k))); };
    const int panoseFamily = byteAt(0);
    const int panoseSerif = byteAt(1);
    const int panoseProportion = byteAt(3);
    // PANOSE can mark a font as monospaced where the "post" table does not. It then gets FF_MODERN
    // while the pitch stays variable, as pitch comes from "post" alone.
    if (fixed || (panoseFamily == 2 && panoseProportion == 9))
        return FF_MODERN | pitch;
    if (panoseFamily == 3 || familyClass == 10)
        return FF_SCRIPT | pitch;
    if (panoseFamily == 4 || panoseFamily == 5 || familyClass == 9 || familyClass == 12)
        return FF_DECORATIVE | pitch;
    // Tested before the roman case, so class 8 gives FF_SWISS even with a PANOSE serif value of 2.
    // Without a deciding class, serif values 11 to 13 give swiss and 2 to 10 roman.
    if (familyClass == 8 || (panoseFamily == 2 && panoseSerif >= 11 && panoseSerif <= 13))
        return FF_SWISS | pitch;
    if ((familyClass >= 1 && familyClass <= 7) || (panoseFamily == 2 && panoseSerif >= 2 && panoseSerif <= 10))
        return FF_ROMAN | pitch;
    return FF_DONTCARE | pitch;
}

namespace {

struct LogFontCache
{
    std::mutex lock;
    // Keyed by case-folded family. An empty optional records that the family was looked up and not
    // found, which differs from having no entry.
    QHash<QString, std::optional<LOGFONT>> known;
};

LogFontCache& LogFonts()
{
    static LogFontCache cache;
    return cache;
}

} // namespace

void VCInstalledFonts::ForgetLogFonts()
{
    LogFontCache& cache = LogFonts();
    const std::lock_guard<std::mutex> guard(cache.lock);
    cache.known.clear();
}

// Leaves font untouched when it returns false. A family is enumerated and its file read on the
// first request; later ones are answered from the cache.
bool VCInstalledFonts::GetLogFont(const CString& family, LOGFONT& font)
{
    LogFontCache& cache = LogFonts();
    std::mutex& lock = cache.lock;
    QHash<QString, std::optional<LOGFONT>>& known = cache.known;
    const QString key = family.ToQString().toCaseFolded();
    {
        // Held for the lookup alone, so reading a font file does not block other threads. Two
        // threads may do the same work, and the second insert overwrites the first.
        const std::lock_guard<std::mutex> guard(lock);
        const auto found = known.constFind(key);
        if (found != known.constEnd()) {
            if (*found)
                font = **found;
            return found->has_value();
        }
    }
    std::optional<LOGFONT> answer;
    const std::vector<VCEnumeratedFont> fonts = VCFontEnumerator::EnumerateFamily(family);
    if (!fonts.empty()) {
        // The first enumerated font stands for the whole family. Its pitch and family byte is
        // replaced by what the file's tables say.
        LOGFONT logFont = fonts.front().logFont;
        logFont.lfPitchAndFamily = ReadPitchAndFamily(VCFontEnumerator::ReadFontFile(fonts.front().filePath));
        answer = logFont;
    }
    const std::lock_guard<std::mutex> guard(lock);
    known.insert(key, answer);
    if (answer)
        font = *answer;
    return answer.has_value();
}

namespace {

QString FamilyName(FcPattern* pattern)
{
    // The string belongs to the pattern, so it is copied into the result and must not be freed
    // here.
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &value) != FcResultMatch || !value)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// Capitals A to Z must all be present; a single gap, or no character set at all, makes
// ListFamilies treat the font as a symbol font.
bool HasLatinLetters(FcPattern* pattern)
{
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) != FcResultMatch || !charset)
        return false;
    for (FcChar32 letter = 'A'; letter <= 'Z'; ++letter)
        if (!FcCharSetHasChar(charset, letter))
            return false;
    return true;
}

// Fonts made of bitmaps only (no outlines) are raster fonts.
bool IsRaster(FcPattern* pattern)
{
    // A font that does not state the property counts as having outlines, so it is not raster.
    FcBool outline = FcTrue;
    return FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline;
}

// What one font file adds to its family's traits.
unsigned TraitsOf(FcPattern* pattern)
{
    unsigned traits = 0;
    // The starting values matter little, as a property the font lacks adds no trait. Demibold and
    // heavier count as bold, and any slant but roman, oblique included, counts as italic.
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight) == FcResultMatch && weight >= FC_WEIGHT_DEMIBOLD)
        traits |= VCFont::TraitBold;
    int slant = FC_SLANT_ROMAN;
    if (FcPatternGetInteger(pattern, FC_SLANT, 0, &slant) == FcResultMatch && slant != FC_SLANT_ROMAN)
        traits |= VCFont::TraitItalic;
    int spacing = FC_PROPORTIONAL;
    if (FcPatternGetInteger(pattern, FC_SPACING, 0, &spacing) == FcResultMatch && spacing >= FC_MONO)
        traits |= VCFont::TraitMonospaced;
    FcChar8* format = nullptr;
    if (FcPatternGetString(pattern, FC_FONTFORMAT, 0, &format) == FcResultMatch && format) {
        const QByteArray name(reinterpret_cast<const char*>(format));
        if (name == "TrueType")
            traits |= VCFont::TraitTrueType;
        else if (name == "CFF")
            traits |= VCFont::TraitOpenType;
        else if (name == "Type 1")
            traits |= VCFont::TraitType1;
    }
    return traits;
}

// The families of the fonts that match the pattern, each once, with the
// traits of all their files.
std::vector<VCFont> ListFamilies(FcPattern* pattern)
{
    std::vector<VCFont> fonts;
    // Listed fonts carry just the properties named here. A helper that reads a further one, as
    // TraitsOf or IsRaster do, would find it missing until it is added to this list.
    FcObjectSetPtr objects(
        FcObjectSetBuild(FC_FAMILY, FC_CHARSET, FC_OUTLINE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_FONTFORMAT, nullptr));
    if (!pattern || !objects)
        return fonts;
    FcFontSetPtr set(FcFontList(nullptr, pattern, objects.get()));
    if (!set)
        return fonts;
    // Maps the folded family to one index valid for both fonts and traits, so the two vectors must
    // grow together.
    QHash<QString, size_t> seen;
    std::vector<unsigned> traits;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        const QString family = FamilyName(font);
        if (family.isEmpty())
            continue;
        const auto known = seen.constFind(family.toCaseFolded());
        if (known != seen.constEnd()) {
            // Further files of a family add traits only. Raster flag, character set and web export
            // strategy stay as the first file set them.
            traits[*known] |= TraitsOf(font);
            continue;
        }
        // Must come before the font is appended, while fonts.size() is still the index it will
        // get.
        seen.insert(family.toCaseFolded(), fonts.size());
        traits.push_back(TraitsOf(font));
        const bool letters = HasLatinLetters(font);
        LOGFONT logFont;
        if (!VCInstalledFonts::GetLogFont(CString(family), logFont))
            logFont.lfFaceName = CString(family);
        // Set after GetLogFont, so the letter test overrides whatever character set the logical
        // font came with.
        logFont.lfCharSet = letters ? ANSI_CHARSET : SYMBOL_CHARSET;
        fonts.emplace_back(logFont, IsRaster(font), VCFont::WebExportStrategyOf(logFont.lfFaceName, letters));
    }
    // A second pass, because a family's traits are complete only after its last file has been
    // seen. The fixed pitch read from the file adds the monospaced trait where fontconfig's
    // spacing did not.
    for (size_t i = 0; i < fonts.size(); ++i) {
        VCFont& font = fonts[i];
        unsigned all = traits[i];
        if ((font.GetLogFont().lfPitchAndFamily & 0x3) == FIXED_PITCH)
            all |= VCFont::TraitMonospaced;
        font = VCFont(font.GetLogFont(), font.IsRaster(), font.GetWebExportStrategy(), all);
    }
    return fonts;
}

} // namespace

std::vector<VCFont> VCInstalledFonts::GetAll()
{
    // A pattern without properties matches every font. If it cannot be created, ListFamilies
    // returns an empty list.
    FcPatternPtr pattern(FcPatternCreate());
    return ListFamilies(pattern.get());
}

bool VCInstalledFonts::Find(const CString& face, VCFont& font)
{
    const QString wanted = face.ToQString().trimmed();
    if (wanted.isEmpty())
        return false;
    FcPatternPtr pattern(FcPatternCreate());
    if (!pattern)
        return false;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.toUtf8().constData()));
    // A file can have several family names and fontconfig may match any of them, while
    // ListFamilies reports the first. The comparison accepts a family just when that reported name
    // is the one wanted; otherwise font is left unchanged.
    for (const VCFont& installed : ListFamilies(pattern.get()))
        if (installed.GetFaceName().ToQString().compare(wanted, Qt::CaseInsensitive) == 0) {
            font = installed;
            return true;
        }
    return false;
}

bool VCInstalledFonts::HasFont(const CString& face)
{
    VCFont font;
    return Find(face, font);
}

namespace {

std::vector<CString> WebFontsWhere(bool withPictureFaces)
{
    std::vector<CString> faces;
    for (const VCFont& font : VCInstalledFonts::GetAll()) {
        const int strategy = font.GetWebExportStrategy();
        // Raster fonts are left out whatever their strategy. The flag only widens the choice, so
        // the usable fonts include all the web safe ones.
        if (!font.IsRaster() && font.GetLogFont().lfCharSet != OEM_CHARSET &&
            (strategy == VCFont::WebSafe || (withPictureFaces && strategy == VCFont::WebDrawAsPicture)))
            faces.push_back(font.GetFaceName());
    }
    return faces;
}

} // namespace

std::vector<CString> GetWebSafeFonts()
{
    return WebFontsWhere(false);
}

std::vector<CString> GetWebUsableFonts()
{
    return WebFontsWhere(true);
}

// The result says whether the face was found, nothing more. If a later fontconfig step fails it is
// still true, and font simply has no native weights added.
bool VCInstalledFonts::FindWithWeights(const CString& face, VCFont& font)
{
    if (!Find(face, font))
        return false;
    FcPatternPtr pattern(FcPatternCreate());
    // Asking for weight and slant alone lets fontconfig fold files that agree in both into one
    // result.
    FcObjectSetPtr objects(FcObjectSetBuild(FC_WEIGHT, FC_SLANT, nullptr));
    if (!pattern || !objects)
        return true;
    const QByteArray family = font.GetFaceName().ToQString().toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcFontSetPtr set(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!set)
        return true;
    for (int i = 0; i < set->nfont; ++i) {
        // These defaults stand when a file does not state the property, so it counts as regular
        // and upright.
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
        // To the hundreds of 100 to 900 the text attributes hold.
        const int css = std::clamp((FcWeightToOpenType(weight) + 50) / 100 * 100, 100, 900);
        // The weight is rounded to the nearest hundred and then limited: 349 gives 300, 350 gives
        // 400, and 950 would give 1000 but is held at 900. Different files can end up on the same
        // weight.
        font.AddNativeWeight(css, slant != FC_SLANT_ROMAN);
    }
    return true;
}
