#pragma once

#include <memory>

#include "platform/ui/services/VCResourceDialog.h"

class CalendarEventsSubDlg;
class DornelDoc;
class QCheckBox;
class QComboBox;
class QPushButton;
class QVBoxLayout;

// "Calendar Event Manager": the public holidays of a region and the user's
// own events, by date or as a list. Every change goes to the program's
// event store; closing asks whether to keep them (Commit) or not (Revert).
class CalendarEventsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20024,
        IDC_REGION = 26313,
        IDC_BY_DATE = 24886,
        IDC_SAVE = 26567,
        IDC_CLOSE = 24452,
        IDS_SAVE_CHANGES = 5337,
    };

    CalendarEventsDlg(DornelDoc* document, QWidget* parent = nullptr);
    ~CalendarEventsDlg() override;

    // The chosen region's code, 0 when none is chosen.
    int GetRegion() const;
    void UpdateState();
    // Asks about unsaved changes, keeps or drops them, and closes.
    void Close();

    CalendarEventsSubDlg* GetPage() const { return m_pPage; }
    QComboBox* GetRegionBox() const { return m_pRegion; }
    QCheckBox* GetByDateBox() const { return m_pByDate; }
    QPushButton* GetSaveButton() const { return m_pSave; }
    QPushButton* GetCloseButton() const { return m_pClose; }

protected:
    BOOL OnInitDialog() override;
    // Escape closes without the question; the changes stay in the store.
    void OnOK() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowPage();

    DornelDoc* m_pDocument;
    CalendarEventsSubDlg* m_pPage = nullptr;
    QComboBox* m_pRegion;
    QVBoxLayout* m_pFrame;
    QCheckBox* m_pByDate;
    QPushButton* m_pSave;
    QPushButton* m_pClose;
};
