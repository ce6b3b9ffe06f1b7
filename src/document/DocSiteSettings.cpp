/*
 * Creates the three objects the settings own, so that the getters can return references at once,
 * and names the sitemap file from the string resources.
 */
#include "document/DocSiteSettings.h"

#include "model/resources/ResourceOutputPair.h"
#include "platform/gdi/DocResource.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"

DocSiteSettings::DocSiteSettings()
    : m_pSiteResources(std::make_unique<ResourceOutputPairList>()),
      m_pFavIcon(std::make_unique<ResourceOutputPair>()),
      m_pSitemapFile(std::make_unique<WebOutputFile>())
{
    m_pSitemapFile->SetName(LoadResString(5463));
}

DocSiteSettings::~DocSiteSettings() = default;
