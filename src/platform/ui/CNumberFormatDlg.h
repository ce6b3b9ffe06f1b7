#pragma once

#include <QString>

#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

namespace Table {

// "Custom Number Format": the pattern a cell's number is shown with, at
// most the limit's characters long; an empty pattern takes the format away.
class CNumberFormatDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 24990,
        IDC_FORMAT_LABEL = 24991,
    };
    static constexpr int kDefaultLimit = 64;

    CNumberFormatDlg(const QString& pattern, int limit, QWidget* parent = nullptr);

    // What OK left, trimmed.
    const QString& GetFormat() const { return m_strFormat; }
    QLineEdit* GetEdit() const { return m_pEdit; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QLineEdit* m_pEdit;
    QString m_strFormat;
};

} // namespace Table
