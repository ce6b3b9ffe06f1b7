/*
 * Gives copies of a site map command their own type.
 */
#include "model/webinfo/WebEditCommandSitemapFile.h"

WebEditCommandSitemapFile* WebEditCommandSitemapFile::Clone() const
{
    return new WebEditCommandSitemapFile(*this);
}
