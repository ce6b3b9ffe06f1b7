#pragma once

#include <memory>

#include "commands/DocumentCmd.h"

class CRSSFeeds;
class DornelDoc;

// Gives the document another feed collection ("Edit RSS Feeds"). Do, Undo
// and Redo are one exchange; the command owns the collection it holds.
class RSSFeedsCmd : public DocumentCmd
{
public:
    // The collection may be null (no feeds).
    RSSFeedsCmd(DornelDoc& document, std::unique_ptr<CRSSFeeds> feeds);
    ~RSSFeedsCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using DocumentCmd::Do;
    void Do() override;

private:
    DornelDoc& m_document;
    std::unique_ptr<CRSSFeeds> m_pFeeds;
};
