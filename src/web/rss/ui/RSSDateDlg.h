#pragma once

#include "platform/mfc/COleDateTime.h"
#include "platform/ui/services/VCResourceDialog.h"

class QDateEdit;
class QTimeEdit;

// An item's publication date: held in UTC, shown and entered in local
// time.
class RSSDateDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20431,
        IDC_DATE = 26533,
        IDC_TIME = 26548,
    };

    explicit RSSDateDlg(const COleDateTime& utc, QWidget* parent = nullptr);

    const COleDateTime& GetValue() const { return m_Value; }
    QDateEdit* GetDatePicker() const { return m_pDate; }
    QTimeEdit* GetTimePicker() const { return m_pTime; }

    // The UTC fields as local time, and back.
    static QDateTime ToLocal(const COleDateTime& utc);
    static COleDateTime FromLocal(const QDate& date, const QTime& time);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    COleDateTime m_Value;
    QDateEdit* m_pDate = nullptr;
    QTimeEdit* m_pTime = nullptr;
};
