#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to a page of the site properties sheet.
class WebEditCommandSiteProperties : public WebEditCommand
{
public:
    explicit WebEditCommandSiteProperties(int page);

    WebEditCommandSiteProperties* Clone() const override;
    bool CanDisplay() const override;
    bool CanEdit() const override;
    void Edit(StoryNavigator* navigator) override;
    bool CanEditFromWarnings() const override;
    bool CanEditFromFileTree() const override;
    bool CanEditResource() const override;

    int GetPage() const { return m_nPage; }

protected:
    WebEditCommandSiteProperties(const WebEditCommandSiteProperties&) = default;

private:
    int m_nPage;
};
