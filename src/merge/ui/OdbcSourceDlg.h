#pragma once

#include <vector>

#include "platform/data/OdbcSources.h"
#include "platform/ui/services/VCResourceDialog.h"

class QListWidget;

// The data sources unixODBC knows, one of which the user picks; in place of
// the driver manager's own connection prompt.
class OdbcSourceDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_TITLE = 24070,
        IDC_LIST = 24952,
    };

    explicit OdbcSourceDlg(std::vector<OdbcSources::Source> sources, QWidget* parent = nullptr);

    QString GetSourceName() const { return m_strChosen; }
    QListWidget* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<OdbcSources::Source> m_sources;
    QListWidget* m_pList;
    QString m_strChosen;
};
