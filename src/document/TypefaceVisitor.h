#pragma once

#include <map>
#include <utility>
#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/visitors/CVisitorLogical.h"

class DrawObject;
class VCFontMap;
namespace Story {
class CColumn;
class CStory;
} // namespace Story
namespace VorelGDI {
class CGDIMetafile;
}

// The typefaces a document uses.
//
// The story form (VisitRoot, VisitStory) lists each face once (letter case
// ignored) in the order of first use: mode 0 collects the faces and the
// names of the embedded fonts among them; mode 1 also looks up each face's
// licence and kind.
//
// The document form (VisitDocument, or the object visits after SetFontMap)
// reads what the objects show: the laid-out text of frames, tables and
// artistic text, the fonts recorded in metafile pictures and the contents
// of theme graphics. It keeps one record per face and style, with the
// object and the run where it was first met and the first character of
// that run the face cannot show.
class TypefaceVisitor : public Visitor, public Story::CVisitorLogical
{
public:
    struct UsedTypeface
    {
        CString name;
        bool bold = false;
        bool semibold = false;
        bool light = false;
        bool italic = false;
        bool underline = false;
        bool embedded = false;
        // An embedded font that does not permit extraction; an installed
        // one with the restricted-licence bit.
        bool restricted = false;
        int kind = 3; // VCEmbeddedFont::Kind
        // Where it was first met (the document form); no run for pictures.
        DrawObject* object = nullptr;
        Story::CLogPos start;
        Story::CLogPos end;
        Story::CLogPos missingCharAt;
        bool hasMissingChar = false;
        // The story form's face list: the weights (100 to 900) and slants
        // the text uses the face in, each once, in the order of first use.
        std::vector<std::pair<int, bool>> styles;

        // A raster face, or one neither installed nor embedded, cannot be
        // shown.
        bool IsAvailable() const;
        // The name and, after a blank each, "Bold", "Light", "Semibold",
        // "Italic", "Underline" for the flags set.
        CString GetStyleText() const;
        // "Protected", "Embedded" or "Linked"; empty when unavailable.
        CString GetStatusText() const;
    };

    // The story form.
    explicit TypefaceVisitor(int mode);
    // The document form; overflow text is read from the last frame of a
    // chain when includeOverflow is set.
    TypefaceVisitor(int mode, bool includeOverflow);
    ~TypefaceVisitor() override;

    // Story form.
    void VisitRoot(Story::CRoot& root) override;
    void VisitRun(Story::CParagraph& paragraph, int first, int last) override;
    using Story::CVisitorLogical::VisitStory;

    // Document form.
    int VisitDocument(IDornelDoc* document) override;
    int VisitFrame(Frame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* object) override;
    int VisitSMetaFileObject(SMetaFileObject* object) override;
    int VisitMetaFileObject(MetaFileObject* object) override;
    int VisitThreeDObject(ThreeDObject* object) override;
    int VisitWarpObject(WarpObject* object) override;
    int VisitThemeGraphicObject(ThemeGraphicObject* object) override;
    int VisitThemeGraphicNavBarObject(ThemeGraphicNavBarObject* object) override;
    // For callers that walk only part of a document.
    void SetFontMap(const VCFontMap* map) { m_pFontMap = map; }

    // The story form's faces.
    const std::vector<UsedTypeface>& GetUsedTypefaces() const { return m_used; }
    const std::vector<CString>& GetEmbeddedNames() const { return m_embeddedNames; }

    // The document form's records, in the order first met.
    const std::vector<UsedTypeface>& GetTypefaces() const { return m_typefaces; }
    // The first record of the same name (case ignored) and weight and
    // slant flags (underline does not count); -1 when there is none.
    int FindTypeface(const UsedTypeface& typeface) const;
    void AddTypeface(const UsedTypeface& typeface);
    bool AllAvailable() const;
    bool NoMissingCharacters() const;
    // Appends every record's name, then sorts the names and drops repeats.
    void GetNames(std::vector<CString>& names) const;
    void Clear();

private:
    void AddFace(const CString& name, int weight, bool italic);
    void CheckFace(UsedTypeface& typeface) const;
    void VisitColumnText(Story::CColumn& column);
    void VisitObjectStory(DrawObject* object, Story::CStory* story);
    void AddMetafileFonts(DrawObject* object, const VorelGDI::CGDIMetafile* metafile);
    int VisitThemeContents(DrawObject* object);
    // Whether the installed face has a glyph for the character.
    bool FaceShows(const CString& face, char32_t c);

    int m_nMode;
    bool m_bIncludeOverflow = false;
    bool m_bDocumentForm = false;
    const VCFontMap* m_pFontMap = nullptr;
    DrawObject* m_pObject = nullptr;
    std::vector<UsedTypeface> m_used;
    std::vector<CString> m_embeddedNames;
    std::vector<UsedTypeface> m_typefaces;
    std::map<QString, std::vector<char32_t>> m_unshown; // face (folded) to characters it lacks, cached
    std::map<QString, bool> m_installed;
};
