#pragma once

#include <cstdint>

class QString;

// The colour word (red in the low byte) of the scheme entry the road
// site's table writes its second row in.
constexpr std::uint32_t kRoadCellTextColour = 0x802000;

// The site the road opens: three pages, the first with text in two
// columns, a picture and a table; saved by the program's own writer.
bool WriteRoadSite(const QString& path);

// A site of two pages whose first page asks for a file name no site may
// use, so that publishing warns about it.
bool WriteSiteWithRefusedPageName(const QString& path);

// A site of two pages whose second page plays a background sound, the
// sound file beside the site; the sound publishes into the site root.
bool WriteSiteWithBackgroundSound(const QString& path, const QString& soundPath);

// A site of two pages whose first page holds a picture calendar of
// January 2030 in the "Plain White" style, near the page's top left, and
// below it a table calendar of February 2024.
bool WriteSiteWithPictureCalendar(const QString& path);

// A site of three pages whose first page holds a frame of three
// paragraphs: the first, "Name" then a tab then words, has a left tab stop
// an inch into the column; the others have none.
bool WriteSiteWithTabbedText(const QString& path);
// The same site with a named anchor before "garden" in the tabbed line and a
// bookmark that links to it.
bool WriteSiteWithBookmarkedAnchor(const QString& path);

// The colour word of the box attached to text on the first page of the
// site below: red 0xD0, green and blue 0x20.
constexpr std::uint32_t kRoadAttachedBoxColour = 0x2020D0;

// A site of two pages whose first page holds a frame of one line of text
// with a small red box attached inline after its first word.
bool WriteSiteWithAttachedObject(const QString& path);

// A site of two pages whose first page holds, as its only words, a frame
// of one line of text with a footnote after its first word; the note reads
// "Planted in the spring of 1920".
bool WriteSiteWithFootnote(const QString& path);

// A site of two pages whose first page holds a drop-down list navigation
// bar of the top level, below the page's note.
bool WriteSiteWithListNavigationBar(const QString& path);

// The colour word of the box on the first page of the site below: red
// 0x30, green 0xB0, blue 0x60.
constexpr std::uint32_t kRoadFramedBoxColour = 0x60B030;

// A site of two pages whose first page holds a green box below the page's
// note and, right of it, an inline frame whose HTML id is "news".
bool WriteSiteWithInlineFrame(const QString& path);

// The size in pixels at 96 dpi of the first page of the road's site (the
// page size of a new site).
void RoadSitePagePixels(int& width, int& height);

// The colour word of the master's footer box of the site below: red 0x20,
// green 0x40, blue 0xC0.
constexpr std::uint32_t kRoadFooterBoxColour = 0xC04020;

// A site of two pages, the second 300 pixels taller than the first, whose
// master holds a blue footer box attached to the page bottom, 500 pixels
// from the master page's top.
bool WriteSiteWithMasterFooter(const QString& path);

// A site of two pages whose second page holds a repeating area (with no
// data source: the package keeps none).
bool WriteSiteWithRepeatingArea(const QString& path);

// A site of two pages whose first page holds a one-column site map of
// both pages below the page's note.
bool WriteSiteWithSiteMap(const QString& path);

// A site whose first page holds only a hot spot near its top left corner
// and, 300 pixels in and down, a red ellipse (the attached box's colour) of
// 160 by 100 pixels.
bool WriteSiteWithHotSpotAndEllipse(const QString& path);

// A site of the given number of pages, each holding its note and a hot
// spot linked to "http://example.org/link-NNN", numbered from the last
// page: the first page's link is the highest, the last page's "link-001".
bool WriteSiteWithManyLinkedPages(const QString& path, int pages);

// Every story's text of a saved site, stories parted by form feeds; empty
// when the file does not open.
QString StoryTextOfSite(const QString& path);
