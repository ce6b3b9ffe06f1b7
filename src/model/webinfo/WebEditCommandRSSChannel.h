#pragma once

#include "model/webinfo/WebEditCommand.h"

class RSSChannel;

// Leads to a part of an RSS channel: its link (part 1) or its image
// (part 2); other parts lead nowhere.
class WebEditCommandRSSChannel : public WebEditCommand
{
public:
    WebEditCommandRSSChannel(::RSSChannel* channel, int part);

    WebEditCommandRSSChannel* Clone() const override;
    void Edit(StoryNavigator* navigator) override;

    enum Part
    {
        LinkPart = 1,
        ImagePart = 2
    };

    ::RSSChannel* GetChannel() const { return m_pChannel; }
    int GetPart() const { return m_nPart; }

protected:
    WebEditCommandRSSChannel(const WebEditCommandRSSChannel&) = default;
    bool GetEditor(Editor& editor) const override;

private:
    ::RSSChannel* m_pChannel;
    int m_nPart;
};
