#pragma once

#include "model/webinfo/WebEditCommandDrawObject.h"

// Leads to an object's export options: shows and selects the object and
// opens its options sheet at the page given. A copy opens the sheet at its
// default page.
class WebEditCommandExportOptions : public WebEditCommandDrawObject
{
public:
    WebEditCommandExportOptions(DrawObject* object, int page);

    WebEditCommandExportOptions* Clone() const override;
    void Edit(StoryNavigator* navigator) override;
    bool CanEditFromFileTree() const override;
    void EditFromFileTree(StoryNavigator* navigator) override;
    bool CanEditResource() const override;

    int GetPage() const { return m_nPage; }

protected:
    WebEditCommandExportOptions(const WebEditCommandExportOptions&) = default;

private:
    int m_nPage;
};
