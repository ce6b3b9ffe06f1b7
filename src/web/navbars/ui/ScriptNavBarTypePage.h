#pragma once

#include <QTimer>

#include <atomic>
#include <memory>

#include "model/visitors/DrawObjectArray.h"
#include "platform/browser/IHostedPageCalls.h"
#include "platform/kernel/CPtr.h"
#include "web/navbars/ui/INavBarCatalogueReceiver.h"
#include "web/navbars/ui/ScriptNavBarPropPage.h"

class NavBarStyleDocAsset;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class ScriptNavBarPageLoadThread;
class ScriptNavBarPagePreviewThread;

// The sheet's "Type" page: the bar to start from, picked from the type
// catalogue by category or from the document's own bars. The candidates
// show as one page in the browser, each with a "Select" button; a pick
// makes that bar the working bar and moves on to the navigation page.
// Where no browser can be made the same candidates are listed by name, and
// activating one picks it.
class ScriptNavBarTypePage : public ScriptNavBarPropPage, public INavBarCatalogueReceiver, public IHostedPageCalls
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20614,
        IDC_CREATE_NEW = 27867,
        IDC_COPY_EXISTING = 27866,
        IDC_TYPE_LABEL = 27889,
        IDC_CATEGORY = 24339,
        IDC_TYPE_LIST = 27865,
        IDS_CHOOSE_TYPE = 3892,
        IDS_NO_BARS = 7128,
        kProgressInterval = 250,
        kPreviewLimit = 10000,
    };

    explicit ScriptNavBarTypePage(ScriptNavBarPropSheet* sheet);
    ~ScriptNavBarTypePage() override;

    // The category shown or shown last (-1: the document's bars), for the
    // program's run.
    static int& CurrentCategory();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnCancel() override;
    void OnBarChanged() override;

    void ShowBars();
    void OnChoiceChanged();
    void UpdateControls();
    void StopThreads();

    // INavBarCatalogueReceiver.
    void SetProgressTotal(int total) override;
    void StepProgress() override;
    void OnFirstCategoryLoaded(int category) override;
    void OnAllLoaded() override;
    void OnPreviewDone() override;
    // IHostedPageCalls: a "Select" button of the page.
    void SelectNavBar(int index) override;

    bool IsNewBar() const { return m_bNewBar; }
    bool IsChosen() const { return m_bChosen; }
    bool IsBusy() const { return m_bLoading || m_bPreviewing; }
    const DrawObjectArray& GetCategoryBars() const { return m_CategoryBars; }
    const DrawObjectArray& GetDocumentBars() const { return m_DocumentBars; }
    QComboBox* GetCategoryCombo() const { return m_pCategory; }
    // The candidates by name, only where no browser shows them.
    QListWidget* GetTypeList() const { return m_pTypeList; }
    QRadioButton* GetCreateNewButton() const { return m_pCreateNew; }
    QRadioButton* GetCopyExistingButton() const { return m_pCopyExisting; }
    const CString& GetPreviewFile() const { return m_strPreviewFile; }

protected:
    BOOL OnInitDialog() override;

private:
    void StartPreview(const DrawObjectArray& bars, bool progress);
    void FillTypeList(const DrawObjectArray& bars);
    void ShowPreviewFile(const CString& path);
    void DropTemporaryStyle();
    void OnProgressTimer();
    void StopPreviewLimit();
    void OnPreviewTimeLimit();
    void EndPreviewing();
    void HideProgress();

    DrawObjectArray m_CategoryBars;
    DrawObjectArray m_DocumentBars;
    std::unique_ptr<ScriptNavBarPageLoadThread> m_pLoadThread;
    std::unique_ptr<ScriptNavBarPagePreviewThread> m_pPreviewThread;
    QTimer m_ProgressTimer;
    // The message clock's timer of the preview's time limit; 0 when none.
    int m_nPreviewLimit = 0;
    bool m_bActivated = false;
    bool m_bCatalogueStarted = false;
    bool m_bNewBar = false;
    bool m_bChosen = false;
    CString m_strPreviewFile;
    Kernel::CPtr<NavBarStyleDocAsset> m_pTemporaryStyle;
    std::atomic<int> m_nProgressCount{0};
    std::atomic<int> m_nProgressTotal{0};
    bool m_bShowProgress = false;
    bool m_bLoading = false;
    bool m_bPreviewing = false;
    QRadioButton* m_pCreateNew = nullptr;
    QRadioButton* m_pCopyExisting = nullptr;
    QLabel* m_pTypeLabel = nullptr;
    QComboBox* m_pCategory = nullptr;
    QListWidget* m_pTypeList = nullptr;
};
