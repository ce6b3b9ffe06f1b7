#pragma once

// An inline frame as the walks below the web objects see it: whether links
// of the site may open their pages in it.
class IActiveDocumentFrame
{
public:
    virtual ~IActiveDocumentFrame() = default;
    virtual bool IsActiveDocumentFrame() const = 0;
};
