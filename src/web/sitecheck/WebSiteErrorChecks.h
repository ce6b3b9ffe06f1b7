#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "web/export/checks/PublishProblemChecks.h"

class DornelDoc;
class DrawObject;
class Hyperlink;
class Spread;
class WebFormObject;
class WebResourceListItem;
class WebSiteErrorFormVisitor;
namespace Story {
class CHyperLinkAtt;
} // namespace Story
namespace VorelGDI {
class DocResource;
} // namespace VorelGDI

// The yes-or-no tests the kinds share between finding a problem and
// testing again after an edit.

// The address answers (any HTTP answer counts); false for an address that
// is not http, https or ftp, without any traffic.
bool IsUrlReachable(const CString& url);
// The same test once the connection is known to be there: an address the
// checker cannot read, or one whose server gives no answer, is broken.
bool TestLinkAddress(const CString& url);
// No page and no HTML page uses the index file name in the site's root.
bool IsIndexFileNameFree(DornelDoc* document);
// Another object of the object's page, or of a master the page uses, has
// the same id.
bool IsHtmlIdUsedElsewhere(DrawObject* object, DornelDoc* document);
// False for an empty name, or when an inline frame of that name (its HTML
// id, letter case ignored) stands on the page spread of that number or on a
// master page it uses.
bool IsIFrameNameFree(DornelDoc* document, const CString& name, int spreadNumber);
// No object of the page spread of that number has the anchor name, and no
// text anchor of that name lies in the text its frames show.
bool IsAnchorNameFree(DornelDoc* document, const CString& name, int spreadNumber);
// The inline frame a link on the spread opens in is shown by no page that
// shows the spread (for a master, no page that uses it). An empty name
// names no frame, and no page shows a master that no page uses, so
// nothing is missing then.
bool IsIFrameTargetMissing(DornelDoc* document, const CString& name, Spread* spread);
// The name of the inline frame the link opens in; empty for other targets.
CString IFrameTargetName(const Hyperlink& link);
CString IFrameTargetName(const Story::CHyperLinkAtt& link);
bool IsRssFeedMissing(DornelDoc* document, const CString& linkText);
// A subscribe button whose feed hash names no feed of the document.
bool IsButtonFeedMissing(DornelDoc* document, DrawObject* object);
bool IsLargeJpegExportedAsPng(DornelDoc* document, DrawObject* object);
bool NeedsWebServiceRegistration(DrawObject* object);
bool HasUnsafeFonts(DrawObject* object, bool html);
// Some paragraph of the text is a bulleted list paragraph.
bool HasBulletedParagraph(DrawObject* object);
// Kinds 26, 28, 31, 32, 33 and 36: the form still fails that kind's test.
bool FormFails(int kind, WebFormObject* form);
// The same with the form walked by the caller, once for every kind.
bool FormFails(int kind, WebFormObject* form, const WebSiteErrorFormVisitor& walked);
// An unnamed control, or more than one control of the form with its name.
bool IsFormNameRepeated(DrawObject* control, WebFormObject* form);
bool IsImageButtonWithLink(DrawObject* object);
// A linked file that changed, or that is gone from the disk.
bool ResourceNeedsUpdating(WebResourceListItem* item);
// The resource links a file (not a copy the document holds) that is gone.
bool IsLinkedFileMissing(const VorelGDI::DocResource* resource);
// The HTML text frame or table crosses an edge of its spread's first page.
bool OverlapsPageBoundary(DrawObject* object);
