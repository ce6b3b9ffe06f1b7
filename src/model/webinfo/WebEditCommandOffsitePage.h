#pragma once

#include "model/webinfo/WebEditCommand.h"

class WebTreeExternalLink;

// Leads to an off-site link of the site tree: the hyperlink dialog on its
// link, applied as one step.
class WebEditCommandOffsitePage : public WebEditCommand
{
public:
    explicit WebEditCommandOffsitePage(WebTreeExternalLink* node);

    WebEditCommandOffsitePage* Clone() const override;
    void AddOutputFiles(WebFileVisitor& visitor) override;
    void Edit(StoryNavigator* navigator) override;

    WebTreeExternalLink* GetNode() const { return m_pNode; }

protected:
    WebEditCommandOffsitePage(const WebEditCommandOffsitePage&) = default;

private:
    WebTreeExternalLink* m_pNode;
};
