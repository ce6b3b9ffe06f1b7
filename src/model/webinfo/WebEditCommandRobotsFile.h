#pragma once

#include "model/webinfo/WebEditCommand.h"

class DornelDoc;

// Leads to the robots file's settings: the site properties sheet at its
// search engine page.
class WebEditCommandRobotsFile : public WebEditCommand
{
public:
    explicit WebEditCommandRobotsFile(DornelDoc* document);

    WebEditCommandRobotsFile* Clone() const override;
    void AddOutputFiles(WebFileVisitor& visitor) override;
    void Edit(StoryNavigator* navigator) override;
    static constexpr int kSearchEnginePage = 6;

    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    WebEditCommandRobotsFile(const WebEditCommandRobotsFile&) = default;

private:
    DornelDoc* m_pDocument;
};
