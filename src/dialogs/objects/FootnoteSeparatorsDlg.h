#pragma once

#include <QDialog>

#include "platform/kernel/CPtr.h"
#include "platform/ui/services/VCResourceDialog.h"

class FootnotesSheet;
class LineAtt;
class QCheckBox;
class QFormLayout;
class QLabel;
class QPushButton;
class VUIUnitSpinningEdit;

// The separator line above one kind of notes and the gaps around it and
// between notes, edited on the sheet's set for that kind.
class FootnoteSeparatorsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20097,
        IDC_GAP_BEFORE = 25052,
        IDC_SHOW_LINE = 25396,
        IDC_INDENT = 25254,
        IDC_LENGTH = 25387,
        IDC_GAP_AFTER = 25050,
        IDC_NOTE_GAP = 25054,
        IDC_LINE_STYLE = 26944,
    };
    // The line a set without one starts from: solid, 500 units wide.
    static constexpr int kNewLineWidth = 500;

    FootnoteSeparatorsDlg(FootnotesSheet* sheet, int type, QWidget* parent = nullptr);
    ~FootnoteSeparatorsDlg() override;

    // The line as edited so far.
    const LineAtt& GetLine() const { return *m_line; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    VUIUnitSpinningEdit* AddDistance(UINT id, const QString& label, int value, QLabel** labelOut = nullptr);
    void UpdateLineControls();
    void OnLineStyle();

    FootnotesSheet* m_pSheet;
    int m_nType;
    Kernel::CPtr<LineAtt> m_line;
    VUIUnitSpinningEdit* m_pGapBefore = nullptr;
    QCheckBox* m_pShowLine = nullptr;
    VUIUnitSpinningEdit* m_pIndent = nullptr;
    VUIUnitSpinningEdit* m_pLength = nullptr;
    VUIUnitSpinningEdit* m_pGapAfter = nullptr;
    VUIUnitSpinningEdit* m_pNoteGap = nullptr;
    QLabel* m_pIndentLabel = nullptr;
    QLabel* m_pLengthLabel = nullptr;
    QLabel* m_pGapAfterLabel = nullptr;
    QPushButton* m_pLineStyle = nullptr;
    QFormLayout* m_pForm = nullptr;
};
