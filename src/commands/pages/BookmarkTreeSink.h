#pragma once

class Bookmark;

// The bookmark dialog's tree, told of each bookmark the automatic run
// takes out or puts in, so it shows the document's tree as it now is.
class BookmarkTreeSink
{
public:
    virtual ~BookmarkTreeSink() = default;
    // The bookmark's item is gone (with its sub-entries).
    virtual void RemoveBookmarkItem(Bookmark* bookmark) = 0;
    // A new item under the parent (null: the top), after the sibling (null:
    // first).
    virtual void InsertBookmarkItem(Bookmark* bookmark, Bookmark* parent, Bookmark* after) = 0;
};
