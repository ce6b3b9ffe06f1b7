#pragma once

#include "model/webinfo/WebEditCommand.h"

class WebTree;

// Leads to an HTML page of the site tree: the HTML page dialog on the
// node, applied as one step.
class WebEditCommandHtmlPage : public WebEditCommand
{
public:
    explicit WebEditCommandHtmlPage(WebTree* node);

    WebEditCommandHtmlPage* Clone() const override;
    void Edit(StoryNavigator* navigator) override;

    WebTree* GetNode() const { return m_pNode; }

protected:
    WebEditCommandHtmlPage(const WebEditCommandHtmlPage&) = default;

private:
    WebTree* m_pNode;
};
