#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class CFTPInfo;
class DornelDoc;
class IWebPublishHost;
class WebTreeHtmlPage;
struct CInetUploadOptions;

// The upload list's name on the server.
extern const char16_t* const kSiteListFileName;

// Exports the chosen pages into the document's local publish folder (with
// the document file when asked), shows the warnings before the upload
// (exporting again as often as asked), uploads what changed to the account,
// shows the site's address and records the publish time. False when the
// user stopped or anything failed (after its message).
bool PublishSiteToWeb(DornelDoc* document, const std::vector<int>& pages, const std::vector<WebTreeHtmlPage*>& items,
                      const CFTPInfo& account, bool includeDocument, const CInetUploadOptions* options,
                      IWebPublishHost& host);

// The same for the given pages with the document's stored settings: no
// warnings, no upload options; the published address opens in the
// document's browser.
bool QuickPublishSite(DornelDoc* document, const std::vector<int>& pages, const std::vector<WebTreeHtmlPage*>& items,
                      const CFTPInfo& account, IWebPublishHost& host);

// The site's address after an upload: the account's web address with the
// home page's file name where it names a folder or a bare host.
CString MakePublishedSiteUrl(const CString& httpUrl, const CString& homePageFileName);
// Quick publish's rule: "/" unless the address ends in one, then the home
// page's file name.
CString MakeQuickPublishUrl(const CString& httpUrl, const CString& homePageFileName);
