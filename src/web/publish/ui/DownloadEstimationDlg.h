#pragma once

#include <array>
#include <cstdint>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLabel;

// How long one page of the site takes to load at five connection speeds,
// from the size and number of the files written for it.
class DownloadEstimationDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20538,
        IDC_PAGE = 24674,
        IDC_FILE_COUNT = 24673,
        IDC_TOTAL_SIZE = 24675,
        IDC_MODEM = 24672,
        IDC_1MB = 24671,
        IDC_2MB = 24676,
        IDC_4MB = 24677,
        IDC_8MB = 24678,
        IDS_MINUTES_SECONDS = 6046,
        IDS_SECONDS = 6047,
    };
    static constexpr int kSpeedCount = 5;

    DownloadEstimationDlg(const CString& pageName, std::uint64_t totalSize, int fileCount,
                          QWidget* parent = nullptr);

    // Whole seconds for the 56K modem, 1, 2, 4 and 8 Mb/s, in that order.
    static std::array<std::int64_t, kSpeedCount> EstimateSeconds(std::uint64_t totalSize, int fileCount);
    // "%d seconds" up to a minute, else "%d minutes, %d seconds".
    static CString FormatEstimate(std::int64_t seconds);

    QLabel* GetField(UINT id) const;

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strPageName;
    std::uint64_t m_nTotalSize;
    int m_nFileCount;
};
