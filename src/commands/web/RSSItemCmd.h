#pragma once

#include "commands/DocumentCmd.h"
#include <memory>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class Hyperlink;
class RSSItem;

// Changes a feed item's link, or its enclosure with the enclosure's length
// and type ("Edit RSS Feeds"). Do, Undo and Redo are one exchange.
class RSSItemCmd : public DocumentCmd
{
public:
    enum Mode : int
    {
        None = 0,
        Link = 1,
        Enclosure = 2
    };

    RSSItemCmd(DornelDoc& document, RSSItem& item);
    ~RSSItemCmd() override;

    // The new link (none for null); the item takes it and the command keeps
    // the one it had.
    void SetLink(std::unique_ptr<Hyperlink> link);
    void SetEnclosure(std::unique_ptr<Hyperlink> enclosure, DWORD size, const CString& type);

    // The description the feed commands share.
    static CString FeedsDescription();

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using DocumentCmd::Do;
    void Do() override;

private:
    DornelDoc& m_document;
    RSSItem& m_item;
    int m_nMode = None;
    std::unique_ptr<Hyperlink> m_pValue;
    DWORD m_nSize = 0;
    CString m_strType;
};
