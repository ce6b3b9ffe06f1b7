#pragma once

#include <QWidget>

#include "model/logo/LogoParam.h"
#include "platform/mfc/Types.h"

class CLogoParamsChildInterface;
class DornelDoc;
class QLabel;
class QLineEdit;

// The editor of one logo parameter, stacked in the parameter list: its
// label ("name:") above an edit box.
class CLogoParamElementDlg : public QWidget
{
    Q_OBJECT

public:
    CLogoParamElementDlg(const LogoParam& param, CLogoParamsChildInterface* owner, QWidget* parent);
    ~CLogoParamElementDlg() override;

    virtual CString GetParamName() const { return m_param.GetName(); }
    const LogoParam& GetParam() const { return m_param; }
    QLineEdit* GetEdit() const { return m_pEdit; }

signals:
    // The element took the focus: the list scrolls it into view.
    void WantsToBeSeen(QWidget* element);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void TellOwner();

    LogoParam m_param;
    CLogoParamsChildInterface* m_pOwner;
    QLabel* m_pLabel = nullptr;
    // Selects all of its text when the left button is released in it.
    QLineEdit* m_pEdit = nullptr;
};
