/*
 * Lists the installed font families through fontconfig and describes them as VCFont objects.
 * GetAll asks with an empty pattern and Find with one that names a family; both go through
 * ListFamilies, which reduces fontconfig's fonts to one entry a family. HasFont rests on Find, and
 * GetWebSafeFonts filters what GetAll returns. Nothing is kept between calls, so a caller that
 * needs many lookups pays for a new listing each time.
 */
#include "platform/gdi/VCInstalledFonts.h"

#include <QSet>
#include <QString>

#include <memory>

#include <fontconfig/fontconfig.h>

namespace {

// unique_ptr calls a deleter only for a non-null pointer, so a failed fontconfig call needs no
// special case here.
struct PatternDeleter
{
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter
{
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
// Destroying the set also destroys the patterns in it, so nothing read from a listed font may
// outlive the set.
struct FontSetDeleter
{
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

QString FamilyName(FcPattern* pattern)
{
    FcChar8* value = nullptr;
    // The string belongs to the pattern; the conversion below copies it. Index 0 takes the first
    // name of a font that has several.
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &value) != FcResultMatch || !value)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// Only the capitals A to Z are tested. One missing letter, or no character set at all, makes the
// font count as a symbol font in ListFamilies.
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
    // A font that does not state the property is taken to have outlines.
    FcBool outline = FcTrue;
    return FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline;
}

bool IsMonospaced(FcPattern* pattern)
{
    int spacing = FC_PROPORTIONAL;
    // FC_MONO is 100, so a character cell font (110) counts as monospaced while a dual width one
    // (90) does not.
    return FcPatternGetInteger(pattern, FC_SPACING, 0, &spacing) == FcResultMatch && spacing >= FC_MONO;
}

} // namespace

namespace {

// The families of the fonts that match the pattern, each once.
std::vector<VCFont> ListFamilies(FcPattern* pattern)
{
    std::vector<VCFont> fonts;
    // The listed patterns carry only the properties named here, so a helper that reads another one
    // needs it added. The null ends the argument list.
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FAMILY, FC_CHARSET, FC_OUTLINE, FC_SPACING, nullptr));
    if (!pattern || !objects)
        return fonts;
    std::unique_ptr<FcFontSet, FontSetDeleter> set(FcFontList(nullptr, pattern, objects.get()));
    if (!set)
        return fonts;
    QSet<QString> seen;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        const QString family = FamilyName(font);
        // The first font listed for a family decides its letters, pitch and raster flag; later
        // styles are skipped, whatever the case of their name.
        if (family.isEmpty() || seen.contains(family.toLower()))
            continue;
        seen.insert(family.toLower());
        const bool letters = HasLatinLetters(font);
        LOGFONT logFont;
        logFont.lfFaceName = CString(family);
        logFont.lfHeight = -10000;
        logFont.lfCharSet = letters ? ANSI_CHARSET : SYMBOL_CHARSET;
        const bool mono = IsMonospaced(font);
        // The low bits hold the pitch, 1 for fixed and 2 for variable, beside the family bits.
        logFont.lfPitchAndFamily = BYTE(VCFont::FamilyOf(logFont.lfFaceName, mono) | (mono ? 1 : 2));
        fonts.emplace_back(logFont, IsRaster(font), VCFont::WebExportStrategyOf(logFont.lfFaceName, letters));
    }
    return fonts;
}

} // namespace

std::vector<VCFont> VCInstalledFonts::GetAll()
{
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    return ListFamilies(pattern.get());
}

bool VCInstalledFonts::Find(const CString& face, VCFont& font)
{
    const QString wanted = face.ToQString().trimmed();
    if (wanted.isEmpty())
        return false;
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    if (!pattern)
        return false;
    // Fontconfig copies the string, so the temporary UTF-8 array need only last for this call.
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.toUtf8().constData()));
    // A font can carry several family names and the list reports its first, so the name is
    // compared again. On failure the caller's font stays untouched.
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

std::vector<CString> GetWebSafeFonts()
{
    std::vector<CString> faces;
    for (const VCFont& font : VCInstalledFonts::GetAll())
        if (!font.IsRaster() && font.GetLogFont().lfCharSet != OEM_CHARSET &&
            font.GetWebExportStrategy() == VCFont::WebSafe)
            faces.push_back(font.GetFaceName());
    return faces;
}
