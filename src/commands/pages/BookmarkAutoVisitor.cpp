/*
 * Turns paragraphs in listed styles into a nested bookmark tree. Collect first gathers the anchor
 * names in use, then visits the text and records one entry per heading; CreateBookmarks goes
 * through those entries in order, inserting anchors where needed and adding bookmarks through the
 * transaction. Collect therefore has to run first, and the entries' order decides the nesting.
 * ReplaceBookmarkTree empties the old tree and then runs both steps.
 */
#include "commands/pages/BookmarkAutoVisitor.h"

#include <algorithm>

#include "commands/pages/AddBookmarkCmd.h"
#include "commands/pages/BookmarkTreeSink.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/DeleteBookmarkCmd.h"
#include "document/DornelDoc.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/text/TextObject.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/story/visitors/CVGlyphToCString.h"

namespace {
constexpr int kMaxText = 255;

bool IsBlank(const CString& text)
{
    return text.ToQString().trimmed().isEmpty();
}
} // namespace

BookmarkAutoVisitor::BookmarkAutoVisitor(DornelDoc* document, CmdTransaction* transaction, BookmarkTreeSink* sink)
    : m_pDocument(document), m_pTransaction(transaction), m_pSink(sink)
{
    if (m_pDocument)
        m_styleLevels = m_pDocument->GetBookmarkManager().GetAutoBookmarkStyles();
}

BookmarkAutoVisitor::~BookmarkAutoVisitor() = default;

void BookmarkAutoVisitor::Collect()
{
    if (!m_pDocument)
        return;
    m_objectAnchors.VisitDocument(m_pDocument);
    m_textAnchors.VisitDocument(m_pDocument);
    // These names must be known before the first heading is processed, as new anchor names are
    // checked against them.
    for (DrawObject* object : m_objectAnchors.Anchors)
        m_takenNames.insert(object->GetAnchorName());
    for (const GlyphAnchorVisitor::Anchor& anchor : m_textAnchors.Anchors)
        m_takenNames.insert(anchor.Glyph->GetAnchorName());
    // Without listed styles no entries arise, and CreateBookmarks then adds nothing.
    if (!m_styleLevels.empty())
        VisitDocument(m_pDocument);
}

int BookmarkAutoVisitor::VisitTextObject(TextObject* object)
{
    if (!object)
        return 0;
    // A story shown by several frames counts once, in its own order.
    for (int i = 0; Story::CStory* story = object->GetStory(i); ++i)
        if (m_visited.insert(story).second)
            for (int p = 0; p < story->GetParagraphCount(); ++p)
                ProcessParagraph(*story, p);
    return 0;
}

void BookmarkAutoVisitor::ProcessParagraph(Story::CStory& story, int index)
{
    const Story::CParagraph* paragraph = story.GetParagraph(index);
    if (!paragraph)
        return;
    const CString style = paragraph->GetStyleName();
    const auto level = style.IsEmpty() ? m_styleLevels.end() : m_styleLevels.find(style);
    // Paragraphs with no style name, or with one that is not listed, are not headings.
    if (level == m_styleLevels.end())
        return;
    const Story::CLogPos start(&story, index, 0);
    bool existing = false;
    const CString name = MakeAnchorName(start, &existing);
    // Without a name there is nothing for a bookmark to link to, so the paragraph gets none.
    if (name.IsEmpty())
        return;
    CString title =
        Story::CVGlyphToCString::GetText(start, Story::CLogPos(&story, index, paragraph->size()), kMaxText);
    CleanBookmarkName(title);
    m_entries.push_back({title, name, start, int(level->second), existing});
    // Recorded at once, so that the next heading with the same first word gets a different name.
    m_entryNames.insert(name);
}

CString BookmarkAutoVisitor::MakeAnchorName(const Story::CLogPos& start, bool* existing) const
{
    if (existing)
        *existing = false;
    Story::CStory* story = start.GetStory();
    Story::CParagraph* paragraph = start.GetParagraph();
    if (!story || !paragraph)
        return CString();
    // An anchor just before or at the paragraph's start names it already.
    const int index = start.GetIPara();
    // The search reaches one glyph back, crossing into the previous paragraph if needed. For glyph
    // 0 of paragraph 3, after a paragraph of size 8, it runs from glyph 7 of paragraph 2 to glyph
    // 1 of paragraph 3. An empty previous paragraph gives glyph 0, not -1.
    Story::CLogPos before = start;
    if (start.GetIGlyph() > 0)
        before = Story::CLogPos(story, index, start.GetIGlyph() - 1);
    else if (index > 0)
        before = Story::CLogPos(story, index - 1, std::max(story->GetParagraph(index - 1)->size() - 1, 0));
    const Story::CLogPos after(story, index, std::min(start.GetIGlyph() + 1, paragraph->size()));
    GlyphAnchorVisitor near;
    near.CollectRange(before, after);
    // Only the first anchor found counts; if its name is blank, a new name is made as if there
    // were none.
    if (near.GetCount() > 0 && !IsBlank(near.Anchors.front().Glyph->GetAnchorName())) {
        if (existing)
            *existing = true;
        return near.Anchors.front().Glyph->GetAnchorName();
    }

    const Story::CLogRange word = Story::CSelection::GetWordAt(start);
    CString base = Story::CVGlyphToCString::GetText(word.GetFrom(), word.GetTo(), kMaxText);
    base.Trim();
    CString candidate = base;
    // Numbers below the one kept for the base are all taken already.
    int& next = m_nextNumber[base];
    // With no other anchors, three headings starting with "Intro" get "Intro", "Intro1" and
    // "Intro2": the second tries 1 and keeps 2 as the next number, where the third begins.
    for (int n = std::max(next, 1); IsTaken(candidate); ++n) {
        candidate.Format(u"%s%d", base, n);
        next = n + 1;
    }
    return candidate.Left(kMaxText);
}

bool BookmarkAutoVisitor::IsTaken(const CString& name) const
{
    return m_takenNames.count(name) || FindEntryByAnchorName(name);
}

bool BookmarkAutoVisitor::FindEntryByAnchorName(const CString& name) const
{
    return m_entryNames.count(name) != 0;
}

void BookmarkAutoVisitor::CreateBookmarks()
{
    if (!m_pDocument || !m_pTransaction)
        return;
    BookmarkManager& manager = m_pDocument->GetBookmarkManager();
    // The last bookmark made at each level, and the top-level bookmark
    // holding the last one made.
    std::map<int, Bookmark*> last;
    Bookmark* lastTop = nullptr;
    for (const CEntry& entry : m_entries) {
        auto* bookmark = new Bookmark(entry.Title);
        bookmark->GetLink().SetAnchor(entry.AnchorName);
        if (!entry.HasAnchor) {
            // The stored starts of later entries stay valid, since each is a paragraph index with
            // glyph 0 and only a glyph is inserted.
            Story::CSelection at(entry.ParagraphStart, entry.ParagraphStart);
            m_pTransaction->DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertGlyphs(
                                      Kernel::CPtr<const Story::CGlyph>(new WebGlyphAnchor(entry.AnchorName, AnchorInfo())),
                                      false)),
                                  &at);
        }
        Bookmark* parent = nullptr;
        Bookmark* reference = nullptr;
        bool asChild = false;
        // The entry before the lower bound is the nearest shallower level still open, which
        // becomes the parent even when levels are skipped. For levels 1, 3, 2, both the 3 and the
        // 2 go under the 1.
        const auto lower = last.lower_bound(entry.Level);
        if (lower != last.begin()) {
            parent = std::prev(lower)->second;
            // The last child is looked up in the tree because it may have been made at another
            // level; in 1, 3, 2 the 2 follows the 3.
            Tree* child = parent->GetFirstChild();
            while (child && child->GetNextSibling())
                child = child->GetNextSibling();
            reference = child ? static_cast<Bookmark*>(child) : parent;
            // No shallower level is open, so the bookmark follows the last one of its own level.
            asChild = !child;
        } else if (const auto same = last.find(entry.Level); same != last.end()) {
            reference = same->second;
            parent = dynamic_cast<Bookmark*>(reference->GetParent());
        } else {
            // Nothing above it yet: after what the earlier headings made,
            // so the tree keeps the text's order.
            reference = lastTop;
        }
        // The bookmark has to be in the tree before the next entry, which reads children and
        // parents from it.
        m_pTransaction->DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new AddBookmarkCmd(&manager, bookmark, reference, asChild)));
        if (m_pSink)
            m_pSink->InsertBookmarkItem(bookmark, parent, asChild ? nullptr : reference);
        // Deeper levels are closed here, so a later deep heading goes under this bookmark and not
        // under an earlier branch.
        last.erase(last.upper_bound(entry.Level), last.end());
        last[entry.Level] = bookmark;
        lastTop = bookmark;
        // Climbs to the topmost ancestor, as a later top-level bookmark must follow the whole
        // branch.
        while (auto* up = dynamic_cast<Bookmark*>(lastTop->GetParent()))
            lastTop = up;
    }
}

void BookmarkAutoVisitor::ReplaceBookmarkTree(DornelDoc& document, CmdTransaction& transaction, BookmarkTreeSink* sink)
{
    BookmarkManager& manager = document.GetBookmarkManager();
    while (auto* bookmark = static_cast<Bookmark*>(manager.GetFirstChild())) {
        // The sink is told while the bookmark still exists in the tree.
        if (sink)
            sink->RemoveBookmarkItem(bookmark);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new DeleteBookmarkCmd(&document, bookmark, false)));
        // If the deletion left the same bookmark in front, the loop would never end.
        if (manager.GetFirstChild() == bookmark)
            break;
    }
    BookmarkAutoVisitor visitor(&document, &transaction, sink);
    visitor.Collect();
    visitor.CreateBookmarks();
}
