#pragma once

#include "commands/DocumentCmd.h"
#include <memory>

#include "platform/mfc/CString.h"

class DornelDoc;
class Hyperlink;
class RSSChannel;

// Changes a feed channel's link or its image ("Edit RSS Feeds"). Do, Undo
// and Redo are one exchange between the command's value and the channel's.
class RSSChannelCmd : public DocumentCmd
{
public:
    enum Mode : int
    {
        None = 0,
        Link = 1,
        Image = 2
    };

    RSSChannelCmd(DornelDoc& document, RSSChannel& channel);
    ~RSSChannelCmd() override;

    // The new link (none for null); the channel takes it and the command
    // keeps the one it had.
    void SetLink(std::unique_ptr<Hyperlink> link);
    void SetImage(std::unique_ptr<Hyperlink> image);

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using DocumentCmd::Do;
    void Do() override;

private:
    DornelDoc& m_document;
    RSSChannel& m_channel;
    int m_nMode = None;
    std::unique_ptr<Hyperlink> m_pValue;
};
