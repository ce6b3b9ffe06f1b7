#pragma once

#include <QObject>
#include <QString>

#include "ui/panels/DNDockDialogBase.h"

class CWebBrowser;

namespace VorelUiGdi {
class FlexiDlgButton;
}

// What the how-to pages may ask of the program, as "window.external".
class HowtoExternal : public QObject
{
    Q_OBJECT

public:
    explicit HowtoExternal(QObject* parent = nullptr) : QObject(parent) {}
    // Plays a tutorial step's script on the active page view ("Do it for
    // me"); the answer is empty.
    Q_INVOKABLE QString DoIt(const QString& script);
};

// The "How To" tab: the program's how-to pages in an embedded browser with
// Home, Back and Forward. Only pages under the how-to home folder reach
// the program's external object, and nothing can be dragged out of them.
class CHowtoPropertiesDlg : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(CHowtoPropertiesDlg)

public:
    static constexpr UINT IDD = 20194;
    static constexpr UINT kCommandId = 38007;
    static constexpr UINT kHelpId = 335;
    enum : UINT
    {
        IDC_BACK = 31333,
        IDC_FORWARD = 31334,
        IDC_HOME = 31335,
        IDC_BROWSER = 31172,
    };

    CHowtoPropertiesDlg();
    ~CHowtoPropertiesDlg() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kHelpId; }
    void RefreshColours() override;
    void OnHint(int, CObject*) override {}

    // The home address: the installation's "HowtoPath", else "about:blank".
    QString GetHomeAddress() const;
    void GoHome();

    CWebBrowser* GetBrowser() const { return m_pBrowser; }
    VorelUiGdi::FlexiDlgButton* GetButton(UINT id) const;
    HowtoExternal* GetExternal() const { return m_pExternal; }

protected:
    BOOL OnInitDialog() override;
    void showEvent(QShowEvent* event) override;

private:
    void EnsureBrowser();
    void BlockDrags();

    QString m_strSetting;
    VorelUiGdi::FlexiDlgButton* m_pHome = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pBack = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pForward = nullptr;
    CWebBrowser* m_pBrowser = nullptr;
    HowtoExternal* m_pExternal = nullptr;
};
