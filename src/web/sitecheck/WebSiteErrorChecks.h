#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "web/export/PublishProblemChecks.h"

class DornelDoc;
class DrawObject;
class WebFormObject;
class WebResourceListItem;

// The yes-or-no tests the kinds share between finding a problem and
// testing again after an edit.

// The address answers (any HTTP answer counts); false for an address that
// is not http, https or ftp, without any traffic.
bool IsUrlReachable(const CString& url);
// No page and no HTML page uses the index file name in the site's root.
bool IsIndexFileNameFree(DornelDoc* document);
// Another object of the object's page, or of a master the page uses, has
// the same id.
bool IsHtmlIdUsedElsewhere(DrawObject* object, DornelDoc* document);
bool IsRssFeedMissing(DornelDoc* document, const CString& linkText);
bool IsLargeJpegExportedAsPng(DornelDoc* document, DrawObject* object);
bool NeedsWebServiceRegistration(DrawObject* object);
bool HasUnsafeFonts(DrawObject* object, bool html);
// Some paragraph of the text is a bulleted list paragraph.
bool HasBulletedParagraph(DrawObject* object);
// Kinds 26, 28, 31, 32, 33 and 36: the form still fails that kind's test.
bool FormFails(int kind, WebFormObject* form);
// An unnamed control, or more than one control of the form with its name.
bool IsFormNameRepeated(DrawObject* control, WebFormObject* form);
bool IsImageButtonWithLink(DrawObject* object);
bool ResourceNeedsUpdating(WebResourceListItem* item);
// The HTML text frame or table crosses an edge of its spread's first page.
bool OverlapsPageBoundary(DrawObject* object);
