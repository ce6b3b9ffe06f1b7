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
    bool CanDisplay() const override;
    void Display(StoryNavigator* navigator) override;
    bool CanEdit() const override;
    void Edit(StoryNavigator* navigator) override;
    bool CanEditFromWarnings() const override;
    bool CanEditFromFileTree() const override;
    void EditFromFileTree(StoryNavigator* navigator) override;
    bool CanEditResource() const override;

    ::Spread* GetSpread() const { return m_pSpread; }
    int GetPage() const { return m_nPage; }

protected:
    WebEditCommandSpread(const WebEditCommandSpread&) = default;

private:
    ::Spread* m_pSpread;
    int m_nPage;
};
