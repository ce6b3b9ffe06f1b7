#pragma once

#include <QComboBox>

#include "platform/mfc/CString.h"

// The installed browsers for opening a published site: each entry a
// browser's name, its program command as the item's data.
class BrowserCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit BrowserCombo(QWidget* parent = nullptr);

    // The browser list (detected and stored when nothing is stored yet).
    void FillBrowsers();
    // Selects the entry of that name exactly, else the first.
    void SelectBrowser(const CString& name);
    CString GetSelectedName() const;
    CString GetSelectedProgram() const;
    // Opens the address in the selected browser (the desktop's when none
    // is); false after message 1437.
    bool LaunchSelected(const CString& address);
};
