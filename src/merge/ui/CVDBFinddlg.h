#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class CVDBEdit;
class QComboBox;
class QListWidget;

// "Find Record": the non-empty values of one field, one row per record;
// the chosen row names the record.
class CVDBFinddlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20440,
        IDC_FIELD = 24948,
        IDC_RECORD = 24876,
    };

    CVDBFinddlg(CVDBEdit& database, QWidget* parent = nullptr);

    // The record chosen on OK; the database's current record before.
    int GetRecord() const { return m_nRecord; }
    QComboBox* GetFieldCombo() const { return m_pField; }
    QListWidget* GetRecordList() const { return m_pRecords; }
    void OnFieldChanged();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CVDBEdit& m_database;
    QComboBox* m_pField;
    QListWidget* m_pRecords;
    int m_nRecord;
};
