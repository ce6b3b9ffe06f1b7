// The kept stored forms of picture borders and of the bookmark tree.

#include <gtest/gtest.h>

#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/Border.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, Border)
{
    Border plain;
    ExpectKeptForms("border-default", plain);
    Border border;
    // Names no installed design has: the names alone are kept.
    border.SetCornerName(CString(u"Kept corner"));
    border.SetSideName(CString(u"Kept side"));
    border.SetWidth(7200);
    border.SetStyle(Border::CornerMirror | Border::SideRotate | Border::TopHidden);
    border.SetDesignWidth(250);
    border.SetScalable(true);
    border.SetDrawnBeforeFill(true);
    border.SetAlign(1);
    ExpectKeptForms("border", border);
    // A side of the corner's name is left out of the property form.
    border.SetSideName(CString(u"Kept corner"));
    ExpectKeptForms("border-one-design", border);
}

TEST(KeptStoredForms, Bookmarks)
{
    Bookmark plain;
    ExpectKeptForms("bookmark-default", plain);
    Bookmark bookmark(CString(u"Chapter \"One\" & more"));
    bookmark.GetLink().SetURL(CString(u"https://example.org/one"));
    auto* child = new Bookmark(CString(u"Section"));
    child->GetLink().SetAnchor(CString(u"top"));
    bookmark.AppendChild(child);
    ExpectKeptForms("bookmark", bookmark);
    BookmarkManager manager;
    manager.PlaceBookmark(new Bookmark(CString(u"Intro")), nullptr, false);
    manager.GetAutoBookmarkStyles()[CString(u"Heading 1")] = 1;
    manager.GetAutoBookmarkStyles()[CString(u"Heading 2")] = 2;
    ExpectKeptForms("bookmark-manager", manager);
}
