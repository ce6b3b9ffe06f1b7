#pragma once

#include "model/webinfo/WebEditCommand.h"

class RSSItem;

// Leads to a part of an RSS item: its link (part 1) or its enclosure
// (part 2); other parts lead nowhere.
class WebEditCommandRSSItem : public WebEditCommand
{
public:
    WebEditCommandRSSItem(::RSSItem* item, int part);

    WebEditCommandRSSItem* Clone() const override;
    void Edit(StoryNavigator* navigator) override;

    enum Part
    {
        LinkPart = 1,
        EnclosurePart = 2
    };

    ::RSSItem* GetItem() const { return m_pItem; }
    int GetPart() const { return m_nPart; }

protected:
    WebEditCommandRSSItem(const WebEditCommandRSSItem&) = default;
    bool GetEditor(Editor& editor) const override;

private:
    ::RSSItem* m_pItem;
    int m_nPart;
};
