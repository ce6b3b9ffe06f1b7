#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// Asks for the row the marked rows of the gallery list move to. After OK
// the target is the first row (from 1) of the moved block, moved up so
// that the block ends at the last row at the latest.
class CGalleryMoveToDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20158,
        IDC_LINE = 25637,
    };

    CGalleryMoveToDlg(int rowCount, int markedCount, QWidget* parent = nullptr);

    int GetTarget() const { return m_nTarget; }
    QLineEdit* GetLineEdit() const { return m_pLine; }

protected:
    void OnOK() override;

private:
    int m_nRowCount;
    int m_nTarget = -1;
    int m_nMarkedCount;
    QLineEdit* m_pLine;
};
