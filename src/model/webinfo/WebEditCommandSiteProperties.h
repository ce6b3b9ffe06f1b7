/*
 * Declares a command whose whole state is a page number, so a copy depends on no document object.
 */
#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to a page of the site properties sheet.
class WebEditCommandSiteProperties : public WebEditCommand
{
public:
    explicit WebEditCommandSiteProperties(int page);

    WebEditCommandSiteProperties* Clone() const override;
    // The files added do not depend on the page.
    void AddOutputFiles(WebFileVisitor& visitor) override;
    void Edit(StoryNavigator* navigator) override;

    int GetPage() const { return m_nPage; }

protected:
    WebEditCommandSiteProperties(const WebEditCommandSiteProperties&) = default;

private:
    int m_nPage;
};
