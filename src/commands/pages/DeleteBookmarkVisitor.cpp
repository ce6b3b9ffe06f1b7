/*
 * Removes the anchors that lose their last bookmark when a bookmark tree is deleted. The
 * constructor lists the document's anchor bookmarks; VisitObject then checks the name of a visited
 * bookmark against that list before it clears the matching object anchors and cuts the matching
 * glyphs out of the text. Each removal is a command that runs at once and is kept in Commands.
 * UndoAll and RedoAll replay that list, so its order must stay the order in which the commands
 * ran.
 */
#include "commands/pages/DeleteBookmarkVisitor.h"

#include <algorithm>

#include "commands/objects/ObjectAnchorCmd.h"
#include "model/Bookmark.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/selection/CSelection.h"

namespace {

// The anchor's own name: a link may name it with its page in front.
CString AnchorNameOf(const Hyperlink& link)
{
    int page = 0;
    CString name;
    link.ParseAnchor(page, name);
    return name;
}

// The walk starts at the node itself, so a sub-bookmark that shares its anchor with the deleted
// root does not count the root as a survivor.
bool IsInside(const Tree* node, const Tree* root)
{
    for (; node; node = node->GetParent())
        if (node == root)
            return true;
    return false;
}

} // namespace

DeleteBookmarkVisitor::DeleteBookmarkVisitor(Bookmark* deletedBookmark, IDornelDoc* document)
    : DeletedBookmark(deletedBookmark), Document(document), AnchorBookmarks(Hyperlink::Anchor)
{
    AnchorBookmarks.VisitDocument(document);
}

DeleteBookmarkVisitor::~DeleteBookmarkVisitor()
{
    // Releases the commands last first; a vector's own destruction promises no such order.
    while (!Commands.empty())
        Commands.pop_back();
}

bool DeleteBookmarkVisitor::NamedElsewhere(const Bookmark& bookmark) const
{
    const CString name = bookmark.GetLink().GetAnchorName();
    for (const Bookmark* other = AnchorBookmarks.FindByAnchorName(name, nullptr, &bookmark); other;
         other = AnchorBookmarks.FindByAnchorName(name, other, &bookmark)) {
        // The deleted bookmark's own sub-bookmarks go with it.
        if (!IsInside(other, DeletedBookmark))
            return true;
    }
    return false;
}

void DeleteBookmarkVisitor::CollectAnchors()
{
    // The document is walked for object anchors once at most, and not at all when no bookmark gets
    // past the checks in VisitObject.
    if (AnchorsCollected)
        return;
    AnchorsCollected = true;
    ObjectAnchors.VisitDocument(Document);
}

int DeleteBookmarkVisitor::VisitObject(Tree* node)
{
    auto* bookmark = dynamic_cast<Bookmark*>(node);
    if (!bookmark || bookmark->GetLink().GetType() != Hyperlink::Anchor || NamedElsewhere(*bookmark))
        return 0;
    const CString name = AnchorNameOf(bookmark->GetLink());
    if (name.IsEmpty())
        return 0;
    CollectAnchors();
    for (DrawObject* object : ObjectAnchors.Anchors) {
        if (object->GetAnchorName() != name)
            continue;
        Selection selection(Document);
        selection.AddObject(object);
        Kernel::CPtr<ObjectAnchorCmd> clear(new ObjectAnchorCmd(0, 0));
        clear->Do(&selection);
        Commands.push_back(Kernel::CPtr<VCCmd>(clear.get()));
    }
    // Collected afresh: an earlier bookmark's removals move the text. The
    // removals go last first, so that the earlier positions stay valid.
    GlyphAnchorVisitor textAnchors;
    textAnchors.VisitDocument(Document);
    std::vector<Story::CLogPos> positions;
    const Story::CGlyphAnchor* anchor = nullptr;
    Story::CLogPos position;
    for (bool more = false; textAnchors.FindAnchor(name, anchor, &position, more); more = true)
        positions.push_back(position);
    // With anchors at glyphs 3 and 8 of one paragraph, 8 goes first; taking 3 first would move the
    // other to 7 and leave its stored position wrong.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        // The range covers one glyph, from its index to the index plus 1, and putting an empty
        // string in its place removes the anchor.
        const Story::CLogPos next(it->GetStory(), it->GetIPara(), it->GetIGlyph() + 1);
        Story::CSelection selection(*it, next);
        Kernel::CPtr<Story::CCmdInsertText> remove(new Story::CCmdInsertText(CString()));
        remove->BaseDo(&selection);
        Commands.push_back(Kernel::CPtr<VCCmd>(remove.get()));
    }
    return 0;
}

void DeleteBookmarkVisitor::UndoAll()
{
    for (auto it = Commands.rbegin(); it != Commands.rend(); ++it)
        (*it)->Undo();
}

void DeleteBookmarkVisitor::RedoAll()
{
    for (const Kernel::CPtr<VCCmd>& command : Commands)
        command->Redo();
}
