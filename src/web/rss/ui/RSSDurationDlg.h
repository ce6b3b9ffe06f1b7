#pragma once

#include "platform/mfc/COleDateTimeSpan.h"
#include "platform/ui/services/VCResourceDialog.h"

class QTimeEdit;

// An episode's duration as hours, minutes and seconds within one day.
class RSSDurationDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20426,
        IDC_TIME = 26536,
    };

    explicit RSSDurationDlg(const COleDateTimeSpan& span, QWidget* parent = nullptr);

    const COleDateTimeSpan& GetValue() const { return m_Value; }
    QTimeEdit* GetTimePicker() const { return m_pTime; }

    // The span's time of day (rounded to the second); 00:00:00 for an
    // invalid span.
    static QTime TimeOfDay(const COleDateTimeSpan& span);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    COleDateTimeSpan m_Value;
    QTimeEdit* m_pTime = nullptr;
};
