#pragma once

#include <QStringList>

#include "platform/ui/services/VCResourceDialog.h"

class QListWidget;

// The tables and views of a data source, one of which the user picks to
// read records from.
class MergeSelectTableDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20271,
        IDC_LIST = 25466,
    };

    explicit MergeSelectTableDlg(QWidget* parent = nullptr);

    // Before DoModal, in the order the list shows them.
    void AddName(const QString& name) { m_names.append(name); }
    // The selected name after OK.
    QString GetName() const { return m_strName; }
    QListWidget* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QStringList m_names;
    QListWidget* m_pList;
    QString m_strName;
};
