#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include <QByteArray>

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class DrawObject;
class TableObject;
class LineAtt;
namespace VorelGDI {
class DocResource;
}
namespace Story {
class CGlyph;
class CStory;
} // namespace Story

// What the importer tells of a table it meets.
struct ImportedTable
{
    struct Border
    {
        // 0 none, 1 a solid line, 7 a solid line of line style 4 (drawn
        // solid); other kinds change nothing.
        int kind = 0;
        int width = 0;
        DWORD colour = 0;
    };
    // A width below 1: no size given.
    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
    std::vector<int> columnWidths;
    bool autoColumnWidths = false;
    // 0: the row's minimum height.
    std::vector<int> rowHeights;
    // Left, top, right and bottom cells of each merged block.
    std::vector<CRect> merges;
    // By cell index (row by row).
    std::map<int, DWORD> fills;
    // By cell index: records 1 to 4 go to the left, right, top and bottom.
    std::map<int, std::array<Border, 4>> borders;
    CRect margins;
};

// What the importer tells of an object it meets in the text: its size, turn
// and placement and, for a picture, its source and adjustments.
struct ImportedObject
{
    // A width below 1: no size given.
    int width = 0;
    int height = 0;
    // Degrees, anticlockwise.
    double angle = 0;
    bool floating = false;
    // 5: placed at the right.
    int wrapKind = 0;
    CRect wrap;
    bool hasFirstAlign = false;
    int firstAlign = 0;
    bool hasSecondAlign = false;
    int secondAlign = 0;
    CString fileName;
    int brightness = 0;
    int contrast = 0;
    bool threshold = false;
    int thresholdLevel = 0;
    // Each component only when its flag is set.
    bool hasHue = false;
    bool hasSaturation = false;
    bool hasLightness = false;
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
};

// Makes the program's objects for what the text engine meets while it
// imports text (pictures, embedded objects, tables, text boxes, text
// outlines). Pictures come as objects inside text; kinds that may not stand
// in text (tables, text boxes, embedded objects) are refused (null), so
// imported text arrives without them.
class DNObjectFactory
{
public:
    explicit DNObjectFactory(DornelDoc* document);
    virtual ~DNObjectFactory();
    DNObjectFactory(const DNObjectFactory&) = delete;
    DNObjectFactory& operator=(const DNObjectFactory&) = delete;

    DornelDoc* GetDocument() const { return m_pDocument; }

    // The picture imported into the document's resources, inside text; null
    // when no picture filter reads it.
    virtual Story::CGlyph* CreatePictureFromFile(const CString& path, const ImportedObject& description);
    virtual Story::CGlyph* CreatePictureFromData(const QByteArray& data, const CString& fileName,
                                                 const ImportedObject& description);
    virtual Story::CGlyph* CreateOleFromFile(const CString& path);
    virtual Story::CGlyph* CreateOleFromData(const QByteArray& data, const CString& progId);
    // A new factory for the same document.
    virtual std::unique_ptr<DNObjectFactory> Clone() const;
    // A text outline: a solid line of the width in the colour (black without
    // one) when visible, else no line and no fill.
    virtual LineAtt* CreateLineAtt(int width, int unused, bool hasColour, DWORD colour, bool visible);
    // A table may not stand inside text: it is made, then refused, and
    // hands back no cell stories (those of the deleted table would dangle).
    virtual Story::CGlyph* CreateTable(const ImportedTable& description, std::vector<Story::CStory*>& cellStories);
    // Merges, sizes, fills, borders and margins for an imported table shown
    // by the glyph; nothing for any other glyph.
    virtual void FinishTable(const ImportedTable& description, Story::CGlyph* glyph);
    virtual Story::CGlyph* CreateFrame(Story::CStory*& story);

    // The object as an object inside text, placed, turned and wrapped as
    // described; an object of a kind that may not stand in text is deleted
    // and null given. Takes the object.
    Story::CGlyph* WrapObject(DrawObject* object, const ImportedObject& description) const;
    // The picture object for an imported resource (a bitmap, with the
    // adjustments the description gives, or a metafile of either kind);
    // null for any other.
    static DrawObject* CreatePicture(VorelGDI::DocResource* resource, const ImportedObject& description);
    // The kinds of object that may stand inside imported text: pictures and
    // shapes, no web object but the animated picture.
    static bool CanBeInline(const DrawObject* object);

private:
    DornelDoc* m_pDocument;
};
