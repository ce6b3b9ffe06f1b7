#pragma once

#include <QByteArray>

#include "platform/mfc/CString.h"

class Hyperlink;
class RSSFeed;
class WebEditCommand;

// What the feed files need of the site export that writes them: link
// addresses as the published site has them, the feed's place in the site,
// and the file itself.
class IRSSFeedExporter
{
public:
    virtual ~IRSSFeedExporter() = default;
    // The link's address in the published site, canonicalised; the action
    // opens the record's link from an export warning.
    virtual CString ResolveFeedAddress(const Hyperlink& link, WebEditCommand& action) = 0;
    // The feed file's path in the site with "/" separators; empty while the
    // file has no name.
    virtual CString GetFeedOutputPath(const RSSFeed& feed) = 0;
    // Writes the file at the site path and counts it among the written
    // files.
    virtual void WriteFeedFile(const CString& sitePath, const QByteArray& utf8) = 0;
};
