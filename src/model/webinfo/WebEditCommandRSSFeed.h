#pragma once

#include "model/webinfo/WebEditCommand.h"

class RSSFeed;

// Leads to an RSS feed: the feed manager with the feed chosen.
class WebEditCommandRSSFeed : public WebEditCommand
{
public:
    WebEditCommandRSSFeed(const CString& name, ::RSSFeed* feed);

    WebEditCommandRSSFeed* Clone() const override;
    void Edit(StoryNavigator* navigator) override;

    const CString& GetName() const { return m_strName; }
    ::RSSFeed* GetFeed() const { return m_pFeed; }

protected:
    WebEditCommandRSSFeed(const WebEditCommandRSSFeed&) = default;

private:
    CString m_strName;
    ::RSSFeed* m_pFeed;
};
