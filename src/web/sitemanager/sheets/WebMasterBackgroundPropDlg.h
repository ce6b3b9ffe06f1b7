#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CPropertyPage.h"
#include "platform/ui/VUITooltipHelper.h"

class DornelDoc;
class QCheckBox;
class Spread;
class WebBackgroundControls;
class WebBackgroundInfo;

// "Background" of the master page sheet: whether the master pages use the
// colour scheme's colours or their own, and their own colours and picture,
// for one or more master pages at once.
class WebMasterBackgroundPropDlg : public CPropertyPage, public VUITooltipHelper
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20589,
        IDC_USE_SCHEME = 27382,
        IDC_ON_PAGE = 27788,
        IDC_BACKGROUND = 27786,
        IDC_USE_IMAGE = 27783,
        IDC_IMAGE_FILE = 27781,
        IDC_BROWSE = 27782,
        IDC_EXPORT_OPTIONS = 27787,
        IDC_SCROLLS = 27778,
        IDC_REPEAT = 27779,
        IDC_POSITION = 27780,
        IDC_X = 27784,
        IDC_Y = 27785,
    };

    explicit WebMasterBackgroundPropDlg(DornelDoc* document);
    ~WebMasterBackgroundPropDlg() override;

    // A master page without page properties is left out.
    void AddMaster(Spread* master);
    BOOL OnApply() override;

    bool IsChanged() const { return m_bChanged; }
    // The record of the master of that position in the order added (the
    // one fresh record in new mode).
    const WebBackgroundInfo* GetRecord(size_t index) const;
    size_t GetRecordCount() const { return m_Records.size(); }

    QCheckBox* GetUseSchemeBox() const { return m_pUseScheme; }
    WebBackgroundControls* GetControls() const { return m_pControls; }

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateEnabling();

    DornelDoc* m_pDocument;
    std::vector<std::unique_ptr<WebBackgroundInfo>> m_Records;
    bool m_bChanged = false;
    QCheckBox* m_pUseScheme = nullptr;
    WebBackgroundControls* m_pControls = nullptr;
};
