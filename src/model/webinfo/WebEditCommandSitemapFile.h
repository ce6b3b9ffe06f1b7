#pragma once

#include "model/webinfo/WebEditCommandRobotsFile.h"

// Leads to the site map file's settings, which stand with the robots
// file's on the search engine page of the site properties.
class WebEditCommandSitemapFile : public WebEditCommandRobotsFile
{
public:
    using WebEditCommandRobotsFile::WebEditCommandRobotsFile;

    WebEditCommandSitemapFile* Clone() const override;

protected:
    WebEditCommandSitemapFile(const WebEditCommandSitemapFile&) = default;
};
