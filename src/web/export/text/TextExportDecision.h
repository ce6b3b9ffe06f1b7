#pragma once

#include <functional>
#include <vector>

#include "platform/mfc/CRect.h"

class ArtTextObject;
class DornelDoc;
class DrawObject;
class Spread;
class TextObject;
namespace Story {
class CColumn;
}

// What the walks through a text object's characters found.
struct TextWalkAnswers
{
    // A face that must be drawn (not installed, or a symbol face).
    bool drawnFace = false;
    // Character formatting a browser cannot draw (frames and tables only).
    bool unexportableRun = false;
};

// Walks the text object's characters once for both answers.
TextWalkAnswers WalkTextOf(DrawObject* object);

// What the page writer knows while it asks whether text goes out as HTML.
struct TextExportContext
{
    // The object is being skipped (written by another object's writer).
    bool skip = false;
    // Gives the walks' answers in place of WalkTextOf: a page writer keeps
    // them, and walks its own page's text outside the lock on shared objects.
    std::function<TextWalkAnswers(DrawObject*)> walkText;
};

// Whether the text object is published as HTML text rather than as a
// picture: the ordered tests, the first that decides answering. HTML frames
// and HTML tables always are. ignoreOwnBox leaves out the object's own fill,
// line and border (text written over a picture of its box);
// ignoreExportSettings leaves out the object's export settings. The page is
// the page spread being written (null: the object's own spread).
bool CanExportTextAsHtml(DornelDoc* document, DrawObject* object, bool ignoreOwnBox,
                         bool ignoreExportSettings, const TextExportContext* context, Spread* page,
                         bool forCache);

// Whether nothing drawn over the text, nor an inline object sticking out of
// its lines, would have to be merged into a picture with the text.
bool IsTextUnobstructed(DornelDoc* document, DrawObject* object);

// The boxes of the text object's lines, one a column that holds text, in
// world coordinates; on the line that holds the anchor glyph (of an object
// inline in the text) only the parts before and after it.
void CollectTextLineRects(TextObject* object, std::vector<CRect>& rects,
                          const DrawObject* anchored = nullptr);

// Whether an object inline in text stays clear of the lines around it
// (true as well for an object that is not inline).
bool InlineObjectFitsText(DrawObject* object);

// Whether the column, composed when it is not yet, holds a character other
// than white space (text left over in an overflow column).
bool ColumnHoldsVisibleText(Story::CColumn* column);

// Whether the artistic text has to be drawn as a picture: justified
// artistic alignment, glyph outlines, or a fill a browser cannot paint.
bool ArtTextNeedsDrawing(ArtTextObject* art);
