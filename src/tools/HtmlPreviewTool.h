#pragma once

#include <vector>

#include "app/Tool.h"
#include "platform/mfc/CString.h"

class CXTPControlComboBox;
class IHtmlPreviewFrame;

// The tool whose context toolbar carries the preview's controls while the
// preview window is active: Back, Forward, Refresh, Close Preview and the
// list of preview sizes, which it fills and whose choice it hands to the
// preview window.
class HtmlPreviewTool : public Tool
{
    DECLARE_DYNCREATE(HtmlPreviewTool)

public:
    enum : UINT
    {
        ID_BACK = 34563,
        ID_FORWARD = 34565,
        ID_REFRESH = 34566,
        ID_CLOSE_PREVIEW = 34568,
        ID_SIZE_LIST = 31304,
        IDS_WIDE_16_9 = 4646,
        IDS_WIDE_5_3 = 4647,
        IDS_WIDE_8_5 = 4648,
        IDS_CUSTOM = 4650,
        kSizeListWidth = 160,
    };

    struct SizeEntry
    {
        CString text;
        unsigned itemData;  // width + height x 65536; 0 for "Custom..."
    };

    HtmlPreviewTool();

    void BuildContextToolbar() override;

    static std::vector<SizeEntry> GetSizeEntries();
    // The entry of the size, else the last ("Custom...").
    static int FindSizeEntry(int width, int height);
    static void FillSizeList(CXTPControlComboBox& combo, int width, int height);

private:
    // The preview window the size list serves: the main window's active one.
    static IHtmlPreviewFrame* GetActivePreviewFrame();
};
