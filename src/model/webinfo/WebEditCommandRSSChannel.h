#pragma once

#include "model/webinfo/WebEditCommand.h"

struct RSSChannel;

// Leads to a part of an RSS channel: its link (part 1) or its image
// (part 2); other parts lead nowhere.
class WebEditCommandRSSChannel : public WebEditCommand
{
public:
    WebEditCommandRSSChannel(::RSSChannel* channel, int part);

    WebEditCommandRSSChannel* Clone() const override;
    bool CanDisplay() const override;
    bool CanEdit() const override;
    void Edit(StoryNavigator* navigator) override;
    bool CanEditFromWarnings() const override;
    bool CanEditFromFileTree() const override;
    bool CanEditResource() const override;

    enum Part
    {
        LinkPart = 1,
        ImagePart = 2
    };

    ::RSSChannel* GetChannel() const { return m_pChannel; }
    int GetPart() const { return m_nPart; }

protected:
    WebEditCommandRSSChannel(const WebEditCommandRSSChannel&) = default;

private:
    // The editor of the part; false for a part that has none.
    bool GetPartEditor(Editor& editor) const;
    bool HasPartEditor() const;

    ::RSSChannel* m_pChannel;
    int m_nPart;
};
