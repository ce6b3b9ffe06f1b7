#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;

// "Size Objects": whether the selected objects all take the width, the
// height or both of the last selected one.
class ObjectSizeDialog : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20446,
        IDC_HINT = 25132,
    };

    explicit ObjectSizeDialog(QWidget* parent = nullptr);

    bool GetSameWidth() const { return m_bSameWidth; }
    bool GetSameHeight() const { return m_bSameHeight; }
    QCheckBox* GetSameWidthBox() const { return m_pSameWidth; }
    QCheckBox* GetSameHeightBox() const { return m_pSameHeight; }

protected:
    void OnOK() override;

private:
    QCheckBox* m_pSameWidth;
    QCheckBox* m_pSameHeight;
    bool m_bSameWidth = false;
    bool m_bSameHeight = false;
};
