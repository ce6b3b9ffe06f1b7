#pragma once

#include "model/webinfo/WebEditCommand.h"

class Spread;

// Leads to a page: shows the spread's first page and opens its page
// properties at the page given.
class WebEditCommandSpread : public WebEditCommand
{
public:
    WebEditCommandSpread(::Spread* spread, int page);

    WebEditCommandSpread* Clone() const override;
    void AddOutputFiles(WebFileVisitor& visitor) override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;
    void EditFromFileTree(StoryNavigator* navigator) override;

    ::Spread* GetSpread() const { return m_pSpread; }
    int GetPage() const { return m_nPage; }

protected:
    WebEditCommandSpread(const WebEditCommandSpread&) = default;

private:
    ::Spread* m_pSpread;
    int m_nPage;
};
