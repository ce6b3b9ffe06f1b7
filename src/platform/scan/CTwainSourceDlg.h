#pragma once

#include <QString>

#include <vector>

#include "platform/scan/SaneSession.h"
#include "platform/ui/services/VCResourceDialog.h"

class QListWidget;

// The source chooser of the scanner connection: one row for each device
// attached, the current source chosen at first.
class CTwainSourceDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    CTwainSourceDlg(const std::vector<SaneSession::Device>& devices, const QString& current,
                    QWidget* parent = nullptr);

    QListWidget* GetList() const { return m_pList; }
    // The device of the row chosen when OK was pressed; empty for none.
    const QString& GetChosenName() const { return m_strChosen; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<SaneSession::Device> m_devices;
    QString m_strCurrent;
    QString m_strChosen;
    QListWidget* m_pList;
};
