#pragma once

#include "merge/ui/CVDBFieldListDlg.h"

class CVDBEdit;

// The fields of a database in memory, changed in place: the caller keeps
// a copy to go back to on Cancel. In mode 1 (a product database) the
// fields the carts require cannot be deleted or renamed.
class CVDBCustomizeDlg : public CVDBFieldListDlg
{
    Q_OBJECT

public:
    CVDBCustomizeDlg(CVDBEdit& database, int mode, QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    bool InsertName(int index, const CString& name) override;
    void DeleteName(int index) override;
    void RenameName(int index, const CString& name) override;
    void MoveName(int from, int to) override;
    bool IsRequiredName(const CString& name) const override;

private:
    CVDBEdit& m_database;
    int m_nMode;
};
