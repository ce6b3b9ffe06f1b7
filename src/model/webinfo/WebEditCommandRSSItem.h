#pragma once

#include "model/webinfo/WebEditCommand.h"

struct RSSItem;

// Leads to a part of an RSS item: its link (part 1) or its enclosure
// (part 2); other parts lead nowhere.
class WebEditCommandRSSItem : public WebEditCommand
{
public:
    WebEditCommandRSSItem(::RSSItem* item, int part);

    WebEditCommandRSSItem* Clone() const override;
    bool CanDisplay() const override;
    bool CanEdit() const override;
    void Edit(StoryNavigator* navigator) override;
    bool CanEditFromWarnings() const override;
    bool CanEditFromFileTree() const override;
    bool CanEditResource() const override;

    enum Part
    {
        LinkPart = 1,
        EnclosurePart = 2
    };

    ::RSSItem* GetItem() const { return m_pItem; }
    int GetPart() const { return m_nPart; }

protected:
    WebEditCommandRSSItem(const WebEditCommandRSSItem&) = default;

private:
    // The editor of the part; false for a part that has none.
    bool GetPartEditor(Editor& editor) const;
    bool HasPartEditor() const;

    ::RSSItem* m_pItem;
    int m_nPart;
};
