#pragma once

#include <vector>

#include "model/DrawObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/CLayPos.h"

class Bookmark;
class BookmarkVisitor;
class GlyphAnchorVisitor;
class VCCmd;

namespace Story {
class CColumn;
class CLayout;
class CLogPos;
class CStory;
} // namespace Story

// A drawable whose content is text laid out by the text engine. Its
// Story::CFrame part is what the engine's columns point at. Its children
// are the objects anchored inline in its text; they belong to the story.
class TextObject : public DrawObject, public Story::CFrame
{
    DECLARE_DYNAMIC(TextObject)
public:
    // Kinds of GetTextRect.
    enum TextRectKind
    {
        CaretRect = 0,
        LineRect = 1,
        ColumnRect = 2,
        ObjectRect = 3,
        PageMarginRect = 4,
        PageRect = 5
    };

    // Starts without an outline and without a story.
    TextObject();
    TextObject(const TextObject& other);
    // Unlinks the inline children (leaving them alive to their glyphs) and
    // deletes any other child.
    ~TextObject() override;

    CString GetText() const override;
    void SetText(const CString& text) override;
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    // Inline objects are placed again after the move.
    void SetTransform(const V2DLtGeneral& transform) override;
    // The object's own anchor name and every anchor inside its text.
    void ClearAnchorName() override;

    // Composition is pending when false.
    virtual bool IsComposed() const { return true; }
    // For each anchor in the object's text, the bookmarks whose links lead
    // to it: with testOnly, whether there is one (nothing is deleted);
    // otherwise each is deleted by a command of its own, done at once and
    // appended to commands. Whether any bookmark was found; false without
    // a document.
    virtual bool DeleteTextBookmarks(BookmarkVisitor& bookmarks, std::vector<Kernel::CPtr<VCCmd>>& commands,
                                     bool testOnly);
    // The same for the anchors collected: the deletions of the bookmarks
    // that link to any of them are appended to commands, or with testOnly
    // the answer comes at the first. Whether any bookmark was found.
    static bool DeleteAnchorBookmarks(IDornelDoc* document, const GlyphAnchorVisitor& anchors,
                                      BookmarkVisitor& bookmarks, std::vector<Kernel::CPtr<VCCmd>>& commands,
                                      bool testOnly);
    virtual bool IsHtmlFrame() const { return false; }
    bool IsHtmlText() const override { return IsHtmlFrame(); }
    // The stories and layouts the object shows, by index (0 its own); null
    // past the end.
    virtual Story::CStory* GetStory(int index) const { return nullptr; }
    virtual Story::CLayout* GetLayout(int index) const { return nullptr; }
    // Text columns first, then note columns; null past the end.
    virtual int GetColumnCount() const { return 0; }
    virtual Story::CColumn* GetColumn(int index) const { return nullptr; }
    // A rectangle about the position in object coordinates (TextRectKind).
    virtual CRect GetTextRect(const Story::CLayPos& pos, int kind, bool indented);
    virtual void Compose() {}
    virtual void Uncompose() {}
    // Text-engine coordinates of a position are object coordinates.
    virtual V2DLtGeneral GetTextTransform(const Story::CLayPos& pos) const { return V2DLtGeneral(); }

    // The engine's page-number questions: 0 off a spread or off a page.
    int GetPageNumber(const Story::CColumn& column) const override;
    // The page's number in the document's format, or the format's
    // placeholder off a page; nothing when the shown number is 0 or less.
    void AddPageNumber(Story::CGlyphString& out, const Story::CColumn& column) override;
    // The name of the site page of the column's page (or its relative),
    // none off a page spread.
    void AddWebPageInfo(int type, Story::CGlyphString& out, const Story::CColumn& column) override;

    // The column's area in world coordinates: the flow box, or the
    // artistic box for an artistic column; null means the first column.
    static CRect GetColumnAreaInObject(const TextObject* object, const Story::CColumn* column);
    // The page index under the object's column (-1 none); a master spread
    // answers its own index, a page spread the document-wide one.
    int GetColumnPageIndex(const Story::CColumn* column) const;

    // The command library makes the bookmark deletions and does them at
    // once (it sits above the model).
    using DeleteBookmarkCommandMaker = Kernel::CPtr<VCCmd> (*)(IDornelDoc* document, Bookmark* bookmark);
    static void SetDeleteBookmarkCommandMaker(DeleteBookmarkCommandMaker maker);

    // Size of an artistic column's area.
    static constexpr int kArtisticBox = 18000;
};

// The text object that shows a column: the column's frame or the first of
// that frame's parent frames that is a text object; null when none is.
TextObject* GetColumnTextObject(const Story::CColumn* column);
inline TextObject* GetTextObjectOfColumn(const Story::CColumn* column)
{
    return GetColumnTextObject(column);
}
// The rectangle with its corners in order.
CRect NormalRect(const RECT& rect);
// The text object of a composed position; null for an empty position.
TextObject* GetTextObjectAt(const Story::CLayPos& pos);
// The story's first program layout; null for a null story or one without.
Story::CLayout* GetFirstLayoutOfStory(const Story::CStory* story);
// The composed position of the same place in the story's first layout; an
// empty position without one.
Story::CLayPos GetLayPosOfLogPos(const Story::CLogPos& pos);
// Whether only objects and glyphs ignorable at a line start stand between
// the start of the position's whole line and the position.
bool IsLineStartBefore(const Story::CLayPos& pos);
// Whether the page under the object's first column is a right-hand page;
// false off a spread.
bool IsTextOnRightHandPage(TextObject* object);
