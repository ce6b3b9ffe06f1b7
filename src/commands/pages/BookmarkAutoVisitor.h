#pragma once

#include <map>
#include <set>
#include <vector>

#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/story/text/CLogPos.h"

class BookmarkTreeSink;
class CmdTransaction;
class DornelDoc;
namespace Story {
class CStory;
}

// Makes the document's headings into bookmarks: every paragraph of a text
// style the bookmark manager lists gets a text anchor and one bookmark,
// nested by the style's level, each edit through the caller's transaction.
class BookmarkAutoVisitor : public Visitor
{
public:
    struct CEntry
    {
        CString Title;
        CString AnchorName;
        // The paragraph's start; its story stands in for the text layout.
        Story::CLogPos ParagraphStart;
        int Level = 0;
        // The paragraph starts with an anchor of this name already.
        bool HasAnchor = false;
    };

    // The sink may be null.
    BookmarkAutoVisitor(DornelDoc* document, CmdTransaction* transaction, BookmarkTreeSink* sink);
    ~BookmarkAutoVisitor() override;

    // The anchors on objects and in text, then the headings.
    void Collect();
    // After Collect: the anchors and bookmarks.
    void CreateBookmarks();

    // What the confirmed automatic-bookmarks dialog does: every existing
    // bookmark deleted, then the headings' bookmarks made, all in the one
    // transaction.
    static void ReplaceBookmarkTree(DornelDoc& document, CmdTransaction& transaction, BookmarkTreeSink* sink);

    int VisitTextObject(TextObject* object) override;

    const std::vector<CEntry>& GetEntries() const { return m_entries; }
    bool FindEntryByAnchorName(const CString& name) const;

private:
    // The name for a heading starting at the position: the anchor already
    // there, else its first word made unique against every name taken.
    CString MakeAnchorName(const Story::CLogPos& start, bool* existing) const;
    void ProcessParagraph(Story::CStory& story, int index);
    bool IsTaken(const CString& name) const;

    DornelDoc* m_pDocument;
    CmdTransaction* m_pTransaction;
    BookmarkTreeSink* m_pSink;
    std::map<CString, DWORD> m_styleLevels;
    GlyphAnchorVisitor m_textAnchors;
    ObjectAnchorVisitor m_objectAnchors;
    std::vector<CEntry> m_entries;
    std::set<CString> m_entryNames;
    // The anchor names on objects and in text when Collect began.
    std::set<CString> m_takenNames;
    // Per base word, the first number not yet tried for it.
    mutable std::map<CString, int> m_nextNumber;
    std::set<const Story::CStory*> m_visited;
};
