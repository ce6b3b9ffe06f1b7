#pragma once

#include <vector>

#include "platform/mfc/CString.h"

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
// The object takes part in the id test: it has an id and writes it.
bool WritesHtmlId(const DrawObject* object, DornelDoc* document);
// Another object of the object's page, or of a master the page uses, has
// the same id.
bool IsHtmlIdUsedElsewhere(DrawObject* object, DornelDoc* document);
// An anchor link's text ("<page>#<name>") names no anchor of the site.
bool IsAnchorMissing(DornelDoc* document, const CString& linkText);
bool IsRssFeedMissing(DornelDoc* document, const CString& linkText);
bool IsBadlyOptimisedGroup(DrawObject* object);
bool IsLargeJpegExportedAsPng(DornelDoc* document, DrawObject* object);
bool NeedsWebServiceRegistration(DrawObject* object);
// The fonts of the text that are not web-safe, in order of first use.
std::vector<CString> FindUnsafeFonts(DrawObject* object);
bool HasUnsafeFonts(DrawObject* object, bool html);
// Some paragraph of the text is a bulleted list paragraph.
bool HasBulletedParagraph(DrawObject* object);
// Kinds 26, 28, 31, 32, 33 and 36: the form still fails that kind's test.
bool FormFails(int kind, WebFormObject* form);
// The form's controls (the form's own objects, in tree order).
std::vector<DrawObject*> ListFormControls(WebFormObject* form);
// Some control of the form submits it.
bool HasSubmitControl(WebFormObject* form);
// An unnamed control, or more than one control of the form with its name.
bool IsFormNameRepeated(DrawObject* control, WebFormObject* form);
bool IsImageButtonWithLink(DrawObject* object);
bool ResourceNeedsUpdating(WebResourceListItem* item);
// The HTML text frame or table crosses an edge of its spread's first page.
bool OverlapsPageBoundary(DrawObject* object);
// The form that holds the object; null when none does.
WebFormObject* FindOwningForm(DrawObject* object);
