#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/oldimport/CDN6Importer.h"

class COldPortfolio;
class DornelDoc;
class DrawObject;
class Frame;
class FrameLayout;
class QuickShape;
class PictureObject;
class Spread;
class V2DPolyCurve;
class V2DQuickShape;

namespace Story {
class CStory;
}

namespace VorelGDI {
class CColour;
class CFill;
class CLineStyle;
}

// Builds a site document from what the old-document reader announces: the
// document, its pages, colours and settings, and the objects on its pages.
// One import runs at a time; the ids the reader gives name what was made in
// the maps below, which every importer of one import shares.
class COldDocuments : public CDN6Importer
{
public:
    // The most pages an old document may ask for.
    static constexpr int kMaxPages = 9999;
    // An old page guide position meaning no guide.
    static constexpr int kNoGuide = -32767;
    // How far from the origin a converted length or place may reach: a
    // quarter of the int range (about 94 metres), so that rectangles made
    // from them neither overflow nor lose their sides.
    static constexpr int kMaxCoordinate = 1 << 28;
    // The most lines a marquee takes from its record.
    static constexpr int kMaxMarqueeLines = 100;

    struct IdMaps
    {
        std::map<int, DrawObject*> objects;
        std::map<int, Story::CStory*> stories;
        std::map<int, Frame*> frames;
        std::map<int, FrameLayout*> layouts;
        std::map<int, Frame*> textBlocks;
        void Clear();
    };
    static IdMaps& GetIdMaps();

    explicit COldDocuments(DornelDoc& document);
    ~COldDocuments() override;
    COldDocuments(const COldDocuments&) = delete;
    COldDocuments& operator=(const COldDocuments&) = delete;

    DornelDoc& GetDocument() const { return m_document; }
    void AttachPortfolio(COldPortfolio* portfolio) { m_pPortfolio = portfolio; }
    COldPortfolio* GetPortfolio() const { return m_pPortfolio; }
    int GetLanguage() const { return m_nLanguage; }
    float GetScale() const { return m_fScale; }
    const CString& GetDefaultPageTitle() const { return m_strDefaultPageTitle; }

    // Old units to document units at the document's scale, truncated toward
    // zero and held within the coordinate limit.
    int ConvertLength(double value) const;
    // Page -100 scales only; -200 places on the page without the page's
    // place in its spread; -3 is the pasteboard.
    CPoint ConvertPoint(CPoint point, int page, Spread* spread = nullptr) const;
    // A 16-byte rectangle (left, top, right, bottom) of a record.
    CRect ConvertRect(const OldRecord& record, int offset, int page) const;
    Spread* PageSpread(int page) const;
    // Adds the object to the spread's top layer; the spread's text wrap is
    // brought up to date once, when the document ends, not per object.
    void AddToSpread(DrawObject* object, Spread& spread);

    std::unique_ptr<VorelGDI::CFill> FillFromRef(std::int32_t ref);
    std::unique_ptr<VorelGDI::CColour> ColourFromRef(std::int32_t ref);
    // The colour of a reference for a scheme's own slot: never a scheme
    // colour (a scheme holding a reference to itself could not be written),
    // but the colour such a reference denotes now.
    std::unique_ptr<VorelGDI::CColour> SchemeSlotColour(std::int32_t ref);
    std::unique_ptr<VorelGDI::CFill> FillFromPattern(int pattern, std::int32_t ref, int shade);
    // The line record starting at that offset of the record.
    std::unique_ptr<VorelGDI::CLineStyle> LineStyleFromRecord(const OldRecord& record, int offset);

    // The language the document record chose, by its code and variant flags.
    static int LanguageFromCode(int code, int flags);
    // The Windows paper code of an old paper code and whether it is
    // portrait; 0 for a custom size.
    static int PaperFromCode(int code, bool& portrait);

    void EndDocument() override;
    void BeginDocument(const OldRecord& document) override;
    void SetPages(const OldRecord& pages) override;
    void SetWebSettings(const OldRecord& settings) override;
    void Ignored4(const OldRecord&) override {}
    void SetPalette(const OldRecord& palette) override;
    void SetPageInfo(int page, const OldRecord& info) override;
    void SetPageSound(int page, const OldRecord& sound) override;
    void SetDefaultAttributes(const OldRecord& attributes, int ignored) override;
    void Ignored9(const OldRecord&) override {}
    void AddStory(int storyId, const QByteArray& name) override;
    void MarkIndexStory(int storyId) override;
    void MarkContentsStory(int storyId) override;
    void MoveFrameToPage(int page, int frameId) override;
    int AddTextFrame(int page, int storyId, int frameId, int shapeCode, const OldRecord& geometry,
                     const OldRecord& attributes, int ignored) override;
    int AddTextBlock(int page, int objectId, const OldRecord& block) override;
    void RotateTextBlock(int page, int storyId, int angle, OldPoint centre) override;
    void SetTextBlockRect(int page, int storyId, const OldRecord& rect) override;
    int AddCalendar(int page, int objectId, const OldRecord& calendar) override;
    int AddOleObject(int page, int objectId, const OldRecord& ole) override;
    int AddJavaApplet(int page, int objectId, const OldRecord& applet) override;
    int AddMarquee(int page, int objectId, const OldRecord& marquee) override;
    int AddBitmap(int page, int objectId, const OldRecord& bitmap) override;
    int AddEpsPicture(int page, int objectId, const OldRecord& eps, int ignored) override;
    int AddMetafilePicture(int page, int objectId, const OldRecord& metafile) override;
    int AddShape(int page, int objectId, int shapeCode, const OldRecord& shape, const OldRecord* corner) override;
    int AddLine(int page, int objectId, const OldRecord& line) override;
    int AddHotSpot(int page, int objectId, const OldRecord& hotSpot) override;
    void LockFrame(int page, int frameId) override;
    void LockObject(int page, int objectId) override;
    void FlipObject(int page, int objectId, std::uint8_t vertical, std::uint8_t horizontal) override;
    int AddGroup(int page, int groupId) override;
    void SetWrapOutline(int page, int id, const OldRecord& wrap, std::uint8_t isFrame) override;
    void AddObjectToGroup(int page, int objectId, int groupId) override;
    void EndGroup(int page, int groupId) override;
    void AddFrameToGroup(int page, int frameId, int groupId) override;
    void RotateObject(int page, int objectId, int angle) override;
    void SetCrop(int page, int objectId, const OldRecord& rect, std::uint8_t vertical,
                 std::uint8_t horizontal) override;
    void SetWebExportOptions(int page, int objectId, const OldRecord& options) override;
    void SetHyperlink(int page, int objectId, const OldRecord& link) override;
    int AddMedia(int page, int objectId, const OldRecord& media) override;
    int AddHtmlFragment(int page, int objectId, const OldRecord& fragment) override;

    virtual void AddPageHints(int page, const OldRecord& info);

    // A quick shape for an old shape code, of the kind it gives, with its
    // parameters set; some codes widen or lengthen the rectangle. The
    // caller owns the shape.
    static V2DQuickShape* QuickShapeFromCode(int code, CRect& rect, int& kind);
    // The rounded corner of a rectangle shape from its shape and corner
    // records.
    static void SetShapeCorner(V2DQuickShape& shape, const OldRecord& record, const OldRecord& corner);

    // The file title of a path from an old document, whichever separator
    // it uses.
    static CString FileTitleOf(const CString& path);

    DrawObject* FindObject(int id) const;
    Frame* FindFrame(int id) const;

    // A palette entry: 46 bytes.
    struct PaletteEntry
    {
        CString name;
        std::uint32_t key = 0;
        std::uint32_t cmyk = 0;
        std::int16_t pantone1 = 0;
        std::int16_t pantone2 = 0;
        std::int16_t pantone3 = 0;
        std::int16_t model = 0;
    };
    const std::vector<PaletteEntry>& GetPalette() const { return m_palette; }

private:
    void SetUpPublication(const OldRecord& document);
    void SetUpScheme(const OldRecord& document);
    void SetUpSummary(const OldRecord& document);
    // The background picture of the current scheme, searched first in the
    // web images folder when asked to.
    void SetSchemeBackground(const CString& path, bool searchWebImages);
    void SetSchemeColour(unsigned slot, std::int32_t ref);
    std::unique_ptr<VorelGDI::CFill> PaletteFill(const VorelGDI::CColour& colour);
    // The colour table's entry a palette colour came to, by its key: the
    // table only grows during an import, so the same colour finds the same
    // entry again without a walk of the table.
    struct FoundColour
    {
        std::unique_ptr<VorelGDI::CColour> colour;
        int index = -1;
    };
    // A clip area of the one rectangle.
    static V2DPolyCurve RectangleCurve(const CRect& rect);
    // The text frames of the story's layout; none for an unknown story.
    static std::vector<Frame*> StoryFrames(int storyId);
    // Fills, line and no transparencies from an attributes record.
    void ApplyStandardAttributes(DrawObject& object, const OldRecord& attributes);
    // A picture's brush: the record's colour at its shade.
    void SetPictureFill(DrawObject& object, const OldRecord& record, int shadeAt, int colourAt);
    // The record's colour map list at the offset (a pointer to an int16
    // count and a pointer to 12-byte entries of key and colour), taking only
    // the entries the block holds; nothing for a null pointer.
    void ApplyColourMap(PictureObject& picture, const OldRecord& record, int at);
    // Sized to the rectangle and moved to its top-left.
    static void PlaceInRect(DrawObject& object, const CRect& rect);
    // Adds the object to the spread's top layer and names it by the id.
    void Place(DrawObject* object, Spread& spread, int id);
    void AddToGroup(DrawObject* object, int groupId);
    // Wraps the text of every spread given objects, masters first.
    void UpdatePendingTextWrap();

    DornelDoc& m_document;
    std::int32_t m_nPageWidth = 0;
    std::int32_t m_nPageHeight = 0;
    float m_fScale = 100;
    int m_nLanguage = 1024;
    std::vector<PaletteEntry> m_palette;
    COldPortfolio* m_pPortfolio = nullptr;
    CString m_strDefaultPageTitle;
    bool m_bMirroredMargins = false;
    bool m_bDoubleMasterPages = false;
    std::int32_t m_nRedirectColour = 0;
    std::set<Spread*> m_WrapPending;
    std::map<std::uint32_t, FoundColour> m_FoundColours;
};
