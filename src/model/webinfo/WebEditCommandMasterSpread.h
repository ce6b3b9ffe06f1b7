#pragma once

#include "model/webinfo/WebEditCommand.h"

class Spread;

// Leads to a master page: shows its first page and opens the master page
// sheet with this master chosen.
class WebEditCommandMasterSpread : public WebEditCommand
{
public:
    explicit WebEditCommandMasterSpread(Spread* spread);

    WebEditCommandMasterSpread* Clone() const override;
    void AddOutputFiles(WebFileVisitor& visitor) override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;
    void EditFromFileTree(StoryNavigator* navigator) override;

    Spread* GetSpread() const { return m_pSpread; }

protected:
    WebEditCommandMasterSpread(const WebEditCommandMasterSpread&) = default;

private:
    Spread* m_pSpread;
};
