#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QComboBox;

// "Layer Configuration": picks one of the document's master pages.
class TessaryLayerConfigDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20061;
    static constexpr int IDC_MASTERS = 24537;

    // masterIndex is the master chosen at first.
    TessaryLayerConfigDlg(DornelDoc* document, int masterIndex, QWidget* parent = nullptr);
    ~TessaryLayerConfigDlg() override;

    // The chosen master; -1 when none was chosen.
    int GetMasterIndex() const { return m_nMasterIndex; }
    QComboBox* GetMasterList() const { return m_pMasters; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    DornelDoc* m_pDocument;
    int m_nMasterIndex;
    QComboBox* m_pMasters;
};
