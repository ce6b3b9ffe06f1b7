#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class Layer;
class QComboBox;
class Spread;

// Which master page one page of the spread shows on one layer.
class ChooseMasterPageDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20442;
    static constexpr int IDC_MASTERS = 25352;
    static constexpr int IDC_PAGES = 25949;

    // master: the master number now (-1 for none); page: the page's index
    // within the spread.
    ChooseMasterPageDlg(DornelDoc* document, Layer* layer, Spread* spread, int master, int page,
                        QWidget* parent = nullptr);
    ~ChooseMasterPageDlg() override;

    // After OK: the chosen master (-1 for "(none)") and page.
    int GetMaster() const { return m_nMaster; }
    int GetPage() const { return m_nPage; }
    QComboBox* GetMasterList() const { return m_pMasters; }
    QComboBox* GetPageList() const { return m_pPages; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The masters list shows the layer's master of the page chosen.
    void OnPageChanged(int page);

    int m_nMaster;
    int m_nPage;
    Layer* m_pLayer;
    Spread* m_pSpread;
    DornelDoc* m_pDocument;
    QComboBox* m_pPages;
    QComboBox* m_pMasters;
};
