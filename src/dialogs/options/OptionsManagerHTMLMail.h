#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

// How a page is sent as HTML e-mail: through the desktop's mail program or
// the program itself with an outgoing server, and whether as one picture.
// Only the settings are kept here. Not in the Options tree.
class OptionsManagerHTMLMail : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20310,
        IDC_HINT = 25132,
        IDC_USE_CLIENT = 24450,
        IDC_USE_PROGRAM = 24451,
        IDC_SERVER = 26717,
        IDC_AS_IMAGE = 25158,
        IDC_CLIENT_NAME = 25470,
    };

    OptionsManagerHTMLMail(DornelDoc* document, OptionsManager* dialog);

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateEnabling();

    QRadioButton* m_pUseClient;
    QRadioButton* m_pUseProgram;
    QLineEdit* m_pServer;
    QCheckBox* m_pAsImage;
};
