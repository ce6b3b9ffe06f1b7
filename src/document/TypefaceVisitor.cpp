/*
 * Collects the typefaces used while walking a document's objects and text. Text arrives in
 * VisitRun, which feeds two lists: AddFace keeps one entry per face in m_used, and in the document
 * form AddTypeface also keeps one record per face and style in m_typefaces. Metafile fonts and the
 * contents of theme graphics go to AddTypeface directly. The font map has to be set before the
 * first face is added, since without it no face is recognised as embedded. While an object's text
 * is read, m_pObject tells VisitRun which object to record.
 */
#include "document/TypefaceVisitor.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/pictures/PictureObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/tables/TableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/fonts/VCEmbeddedFont.h"
#include "platform/gdi/fonts/VCFontEnumerator.h"
#include "platform/gdi/fonts/VCFontFace.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

constexpr UINT IdsBold = 2559;
constexpr UINT IdsLight = 2564;
constexpr UINT IdsSemibold = 2567;
constexpr UINT IdsItalic = 2563;
constexpr UINT IdsUnderline = 1604;
constexpr UINT IdsEmbedded = 2315;
constexpr UINT IdsLinked = 3637;
constexpr UINT IdsProtected = 4783;

// The key for both caches in FaceShows, so a face written in another letter case or with blanks
// round it shares one entry.
QString Folded(const CString& name)
{
    return name.ToQString().trimmed().toCaseFolded();
}

// The weight classes of a record: below 350 light, above 450 and below 700
// semibold, from 700 bold.
void SetWeight(TypefaceVisitor::UsedTypeface& typeface, int weight)
{
    // Weights from 350 to 450, both included, set no flag: 400 is plain, 600 semibold, 700 bold
    // only.
    typeface.light = weight < 350;
    typeface.bold = weight >= 700;
    typeface.semibold = weight > 450 && weight < 700;
}

// An embedded font not read into a font object yet is judged by its data.
bool EmbeddedPermitsExtraction(const VCFontMap& map, const CString& face)
{
    if (const VCEmbeddedFont* font = map.GetEmbeddedFont(face))
        return font->PermitsExtraction();
    VCEmbeddedFont read;
    // Data that cannot be loaded counts as permitting extraction, so such a face is not marked
    // restricted.
    return !read.Load(map.GetEmbeddedData(face)) || read.PermitsExtraction();
}

} // namespace

bool TypefaceVisitor::UsedTypeface::IsAvailable() const
{
    // A raster face is refused before embedding is looked at, so being embedded does not make it
    // available.
    if (kind == VCEmbeddedFont::KindRaster)
        return false;
    return kind != VCEmbeddedFont::KindNotInstalled || embedded;
}

CString TypefaceVisitor::UsedTypeface::GetStyleText() const
{
    CString text = name;
    const std::pair<bool, UINT> flags[] = {
        {bold, IdsBold}, {light, IdsLight}, {semibold, IdsSemibold}, {italic, IdsItalic}, {underline, IdsUnderline}};
    for (const auto& [set, id] : flags)
        if (set)
            text += CString(u" ") + LoadResString(id);
    return text;
}

CString TypefaceVisitor::UsedTypeface::GetStatusText() const
{
    if (!IsAvailable())
        return CString();
    // Restricted is tested first, so a face both embedded and restricted reads as protected.
    return LoadResString(restricted ? IdsProtected : embedded ? IdsEmbedded : IdsLinked);
}

TypefaceVisitor::TypefaceVisitor(int mode) : m_nMode(mode) {}

// This constructor is what turns the document form on, even when includeOverflow is false.
TypefaceVisitor::TypefaceVisitor(int mode, bool includeOverflow)
    : m_nMode(mode), m_bIncludeOverflow(includeOverflow), m_bDocumentForm(true)
{
}

TypefaceVisitor::~TypefaceVisitor() = default;

void TypefaceVisitor::VisitRoot(Story::CRoot& root)
{
    // Set before the walk starts, because AddFace asks the map about each new face as its first
    // run comes in.
    m_pFontMap = root.GetFontMap();
    CVisitorLogical::VisitRoot(root);
}

void TypefaceVisitor::VisitRun(Story::CParagraph& paragraph, int first, int last)
{
    // Without a position inside the paragraph there is nothing to read attributes from.
    if (first >= last || first >= paragraph.size())
        return;
    const Story::CGlyph* glyph = paragraph[first].GetGlyph();
    const Story::CGlyphAtts* atts = paragraph[first].GetAtts();
    if (!atts)
        return;
    // The attributes at the first position stand for the whole run, so a caller must not pass a
    // range in which the font changes.
    const CString name = atts->Get(Story::GlyphString::FontName);
    const int weight = atts->Get(Story::GlyphInt::Weight);
    const bool italic = atts->Get(Story::GlyphBool::Italic);
    // The story form counts the face an empty paragraph would type in; the
    // document form only what the text shows.
    AddFace(name, weight, italic);
    if (!m_bDocumentForm || name.ToQString().trimmed().isEmpty() || (glyph && glyph->IsEop()))
        return;

    UsedTypeface record;
    record.name = CString(name.ToQString().trimmed());
    SetWeight(record, weight);
    record.italic = italic;
    record.underline = atts->Get(Story::GlyphBool::Underline);
    record.object = m_pObject;
    Story::CStory* story = paragraph.GetStory();
    const int index = paragraph.GetIndex();
    record.start = Story::CLogPos(story, index, first);
    // The end is one past the run's last position, matching the loop below, which stops before
    // last.
    record.end = Story::CLogPos(story, index, last);
    for (int g = first; g < last; ++g) {
        const Story::CGlyph* character = paragraph[g].GetGlyph();
        if (!character || !character->IsChar())
            continue;
        const char32_t c = character->Get();
        // Spaces and controls are drawn by the engine, not the face.
        if (c <= 0x20 || FaceShows(record.name, c))
            continue;
        record.missingCharAt = Story::CLogPos(story, index, g);
        record.hasMissingChar = true;
        // One character is enough to point at, so the rest of the run is not checked.
        break;
    }
    AddTypeface(record);
}

// Answers from two caches where it can: whether the face is installed, and which characters it is
// known to lack. Characters it does show are not cached and are looked up again each time.
bool TypefaceVisitor::FaceShows(const CString& face, char32_t c)
{
    const QString key = Folded(face);
    auto installed = m_installed.find(key);
    if (installed == m_installed.end())
        installed = m_installed.emplace(key, VCFontMap::IsAvailable(face)).first;
    // A face that is not there at all is reported as missing, not for its
    // characters.
    if (!installed->second)
        return true;
    std::vector<char32_t>& lacking = m_unshown[key];
    if (std::find(lacking.begin(), lacking.end(), c) != lacking.end())
        return false;
    // The regular upright face answers for all styles, so a run in bold italic is checked against
    // weight 400 without slant.
    const std::shared_ptr<const VorelGDI::VCFontFace> found = VorelGDI::VCFontFace::Find(face, 400, false);
    // A fallback face says nothing about the face asked for, so the character is not reported.
    // Glyph index 0 is the font's own "missing character" glyph.
    if (found->IsFallback() || found->GetGlyphIndex(c) != 0)
        return true;
    lacking.push_back(c);
    return false;
}

// Adds a face to m_used, or only a new style to the entry it already has. Text in weight 400 and
// then 700 of one face gives one entry with the styles (400, false) and (700, false).
void TypefaceVisitor::AddFace(const CString& name, int weight, bool italic)
{
    const QString face = name.ToQString().trimmed();
    if (face.isEmpty())
        return;
    const std::pair<int, bool> style(weight, italic);
    const auto known = std::find_if(m_used.begin(), m_used.end(), [&](const UsedTypeface& used) {
        return used.name.ToQString().compare(face, Qt::CaseInsensitive) == 0;
    });
    if (known != m_used.end()) {
        if (std::find(known->styles.begin(), known->styles.end(), style) == known->styles.end())
            known->styles.push_back(style);
        return;
    }
    UsedTypeface used;
    used.styles.push_back(style);
    used.name = CString(face);
    // The name is trimmed by now, and that trimmed form is what the font map is asked for.
    used.embedded = m_pFontMap && m_pFontMap->IsEmbedded(used.name);
    if (used.embedded)
        m_embeddedNames.push_back(used.name);
    if (m_nMode == 1) {
        // In mode 1 an embedded face whose font object is not there yet takes neither branch: it
        // keeps the default kind and stays unrestricted. The installed family is asked only for
        // faces that are not embedded.
        if (const VCEmbeddedFont* font = used.embedded ? m_pFontMap->GetEmbeddedFont(used.name) : nullptr) {
            used.restricted = !font->PermitsExtraction();
            used.kind = font->GetKind();
        } else if (!used.embedded) {
            used.kind = VCFontEnumerator::GetFamilyKind(used.name);
            used.restricted = VCFontEnumerator::IsFamilyRestricted(used.name);
        }
    }
    m_used.push_back(used);
}

int TypefaceVisitor::FindTypeface(const UsedTypeface& typeface) const
{
    const QString name = typeface.name.ToQString();
    for (size_t i = 0; i < m_typefaces.size(); ++i) {
        const UsedTypeface& other = m_typefaces[i];
        // All four flags must match, so the bold and the plain use of one face are two records,
        // while underlined and plain text share one.
        if (other.name.ToQString().compare(name, Qt::CaseInsensitive) == 0 && other.bold == typeface.bold &&
            other.italic == typeface.italic && other.light == typeface.light && other.semibold == typeface.semibold)
            return int(i);
    }
    return -1;
}

// Keeps the first record of a face and style. A later one replaces it only when it brings the
// first missing character, and then its object, run and underline flag come along, so that the
// position and the object still belong together.
void TypefaceVisitor::AddTypeface(const UsedTypeface& typeface)
{
    const int known = FindTypeface(typeface);
    if (known >= 0) {
        // A later use with a character the face cannot show is the one
        // worth pointing at.
        UsedTypeface& existing = m_typefaces[size_t(known)];
        if (!existing.hasMissingChar && typeface.hasMissingChar) {
            // What CheckFace found is carried over, because a record fresh from VisitRun has not
            // been through it and holds only defaults in these three fields.
            const int kind = existing.kind;
            const bool embedded = existing.embedded, restricted = existing.restricted;
            existing = typeface;
            existing.kind = kind;
            existing.embedded = embedded;
            existing.restricted = restricted;
        }
        return;
    }
    UsedTypeface added = typeface;
    // The style list belongs to m_used; records here tell their style by the flags.
    added.styles.clear();
    CheckFace(added);
    m_typefaces.push_back(added);
}

void TypefaceVisitor::CheckFace(UsedTypeface& typeface) const
{
    // Without a font map the record stays as it came, with the kind and flags its maker gave it.
    if (!m_pFontMap)
        return;
    typeface.kind = VCFontEnumerator::GetFamilyKind(typeface.name);
    if (typeface.kind == VCEmbeddedFont::KindNotInstalled && VCFontMap::IsAvailable(typeface.name))
        typeface.kind = VCEmbeddedFont::KindTrueType; // a twin face of another name stands for it
    // Records passed on by VisitThemeContents arrive with these flags already filled in, so they
    // are reset before being worked out anew.
    typeface.embedded = false;
    typeface.restricted = false;
    // The embedded copy decides the restriction, even when the family is installed as well. The
    // kind still describes the installed family, which is why IsAvailable also looks at the
    // embedded flag.
    if (m_pFontMap->IsEmbedded(typeface.name)) {
        typeface.embedded = true;
        typeface.restricted = !EmbeddedPermitsExtraction(*m_pFontMap, typeface.name);
        return;
    }
    // A face that is neither embedded nor installed has no licence to look up and stays
    // unrestricted.
    if (typeface.kind == VCEmbeddedFont::KindNotInstalled)
        return;
    typeface.restricted = VCFontEnumerator::IsFamilyRestricted(typeface.name);
}

bool TypefaceVisitor::AllAvailable() const
{
    // True as well when there are no records at all.
    return std::all_of(m_typefaces.begin(), m_typefaces.end(), [](const UsedTypeface& t) { return t.IsAvailable(); });
}

bool TypefaceVisitor::NoMissingCharacters() const
{
    return std::none_of(m_typefaces.begin(), m_typefaces.end(),
                        [](const UsedTypeface& t) { return t.hasMissingChar; });
}

void TypefaceVisitor::GetNames(std::vector<CString>& names) const
{
    for (const UsedTypeface& typeface : m_typefaces)
        names.push_back(typeface.name);
    // Sorting comes first because std::unique drops only neighbouring repeats. Names the caller
    // already had in the vector are sorted and reduced too. Letter case counts here, unlike in
    // FindTypeface, so two spellings of one face can both remain.
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return a.ToQString() < b.ToQString(); });
    names.erase(std::unique(names.begin(), names.end(),
                            [](const CString& a, const CString& b) { return a.ToQString() == b.ToQString(); }),
                names.end());
}

void TypefaceVisitor::Clear()
{
    // Empties only the document form's records; the face list, the embedded names and the caches
    // stay as they are.
    m_typefaces.clear();
}

int TypefaceVisitor::VisitDocument(IDornelDoc* document)
{
    // With a null document an earlier font map stays in place, and the base class still gets the
    // call.
    if (document)
        m_pFontMap = document->GetFontMap();
    return Visitor::VisitDocument(document);
}

void TypefaceVisitor::VisitColumnText(Story::CColumn& column)
{
    if (!column.IsComposed())
        column.Compose();
    // Holding the shared pointer keeps the composed lines alive while their text is visited.
    const std::shared_ptr<const Story::CComposedColumn> composed = column.GetComposed();
    if (!composed)
        return;
    // Goes by line, handing over only the part of the paragraph that the line holds. A run broken
    // over two lines therefore comes in pieces, and a record's start and end may cover just one of
    // them.
    for (const Story::CLinePart& line : composed->lines)
        if (Story::CParagraph* paragraph = line.GetParagraph())
            CVisitorLogical::VisitParagraph(*paragraph, line.GetFirst(), line.GetEnd());
}

int TypefaceVisitor::VisitFrame(Frame* frame)
{
    if (!frame)
        return 0;
    m_pObject = frame;
    // Composed first, so that the columns counted and read below come from the current layout.
    frame->Compose();
    const int count = frame->GetColumnCount();
    for (int i = 0; i < count; ++i)
        if (Story::CColumn* column = frame->GetColumn(i))
            VisitColumnText(*column);
    // The text that fits no frame shows in none; the chain's last frame
    // answers for it.
    if (m_bIncludeOverflow && !frame->GetNextFrame())
        if (Story::CLayout* layout = frame->GetLayout(0))
            if (Story::CColumn* overflow = layout->GetOverflowColumn())
                VisitColumnText(*overflow);
    // Cleared so that text visited later outside an object is not recorded under this frame.
    m_pObject = nullptr;
    return 0;
}

// Hands over the story itself and not its laid-out lines, so the overflow setting makes no
// difference for tables and artistic text.
void TypefaceVisitor::VisitObjectStory(DrawObject* object, Story::CStory* story)
{
    if (!story)
        return;
    m_pObject = object;
    CVisitorLogical::VisitStory(*story);
    m_pObject = nullptr;
}

int TypefaceVisitor::VisitTableObject(TableObject* table)
{
    if (!table)
        return 0;
    // The first index without a story ends the loop.
    for (int i = 0; Story::CStory* story = table->GetStory(i); ++i)
        VisitObjectStory(table, story);
    return 0;
}

int TypefaceVisitor::VisitArtTextObject(ArtTextObject* object)
{
    if (object)
        VisitObjectStory(object, object->GetStory(0));
    return 0;
}

// Reads the fonts a picture's drawing records create, whether or not any text is drawn with them.
// No characters are checked here, so these records never report a missing one.
void TypefaceVisitor::AddMetafileFonts(DrawObject* object, const VorelGDI::CGDIMetafile* metafile)
{
    const VorelGDI::MetafileDisplayList* list = metafile ? metafile->GetDisplayList() : nullptr;
    if (!list)
        return;
    using Op = VorelGDI::MetafileDisplayList::Op;
    for (const VorelGDI::MetafileDisplayList::Record& record : list->records) {
        // values: index, height, width, escapement, weight, italic, underline, strikeout
        if (record.op != Op::CreateFont || record.text.trimmed().isEmpty() || record.values.size() < 7)
            continue;
        UsedTypeface typeface;
        typeface.name = CString(record.text.trimmed());
        const int weight = record.values[4];
        typeface.light = weight < 350;
        typeface.semibold = weight > 450;
        typeface.italic = record.values[5] != 0;
        typeface.underline = record.values[6] != 0;
        typeface.object = object;
        AddTypeface(typeface);
    }
}

int TypefaceVisitor::VisitSMetaFileObject(SMetaFileObject* object)
{
    auto* picture = VisitAsParent<PictureObject>(object);
    if (VorelGDI::CGDIMetafile* metafile = picture->GetSMetafile()) {
        AddMetafileFonts(picture, metafile);
        // Each metafile obtained is given back here, once its fonts have been read. A picture
        // without one has nothing to release.
        picture->ReleaseMetafile(metafile);
    }
    return 0;
}

int TypefaceVisitor::VisitMetaFileObject(MetaFileObject* object)
{
    auto* picture = VisitAsParent<PictureObject>(object);
    if (VorelGDI::CGDIMetafile* metafile = picture->GetMetafile()) {
        AddMetafileFonts(picture, metafile);
        picture->ReleaseMetafile(metafile);
    }
    return 0;
}

int TypefaceVisitor::VisitThreeDObject(ThreeDObject* object)
{
    return VisitDrawObject(VisitAsParent<DrawObject>(object));
}

int TypefaceVisitor::VisitWarpObject(WarpObject* object)
{
    return VisitDrawObject(VisitAsParent<DrawObject>(object));
}

// Reads the children with a visitor of its own, so that its records can be assigned to the theme
// graphic as a whole before they are merged here. Their runs still point into the children's text.
int TypefaceVisitor::VisitThemeContents(DrawObject* object)
{
    TypefaceVisitor inner(1, false);
    // The inner visitor needs the same font map, or CheckFace would return at once and embedded
    // faces would go unnoticed.
    inner.SetFontMap(m_pFontMap);
    for (Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling())
        inner.Walk(child);
    // Taken by copy, since the object is changed before the record is passed on. AddTypeface then
    // merges it with a record of the same face and style met elsewhere in the document.
    for (UsedTypeface typeface : inner.GetTypefaces()) {
        typeface.object = object;
        if (!typeface.name.ToQString().isEmpty())
            AddTypeface(typeface);
    }
    return 1;
}

int TypefaceVisitor::VisitThemeGraphicObject(ThemeGraphicObject* object)
{
    return VisitThemeContents(VisitAsParent<DrawObject>(object));
}

int TypefaceVisitor::VisitThemeGraphicNavBarObject(ThemeGraphicNavBarObject* object)
{
    return VisitThemeContents(VisitAsParent<DrawObject>(object));
}
