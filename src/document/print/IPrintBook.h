#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;

// What printing a book reads of it: its chapters in book order, their
// documents, and how chapters start on odd or even pages.
class IPrintBook
{
public:
    virtual ~IPrintBook() = default;

    virtual int GetChapterCount() const = 0;
    // The chapter the book window shows as current.
    virtual int GetCurrentChapter() const = 0;
    // The chapter's file name without its folder.
    virtual CString GetChapterTitle(int chapter) const = 0;
    // As last read from its document.
    virtual int GetChapterPageCount(int chapter) const = 0;
    // 1: chapters start on odd pages, 2: on even pages, else anywhere.
    virtual int GetStartSide() const = 0;
    // A blank page goes before a chapter that would start on the wrong side.
    virtual bool GetAddBlankPages() const = 0;

    // The chapter's document among the open ones (the same file), or null.
    virtual DornelDoc* FindOpenChapter(int chapter) = 0;
    // The chapter's file loaded into a new document that no window shows;
    // null when the file is missing or cannot be read.
    virtual DornelDoc* OpenChapter(int chapter) = 0;
    // Closes a document OpenChapter made.
    virtual void CloseChapter(DornelDoc* document) = 0;
};
