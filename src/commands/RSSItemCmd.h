#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/CString.h"

class DornelDoc;
struct RSSItem;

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

    void SetLink(const CString& link);
    void SetEnclosure(const CString& enclosure, int length, const CString& type);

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
    CString m_strValue;
    int m_nLength = 0;
    CString m_strType;
};
