/*
 * Offers the stored or detected browsers in a combo box and opens an address in the chosen one.
 * FillBrowsers has to run before a selection means anything.
 */
#include "web/publish/ui/BrowserCombo.h"

#include "web/export/publish/BrowserPreviewList.h"
#include "web/export/HTMLExport.h"

BrowserCombo::BrowserCombo(QWidget* parent) : QComboBox(parent)
{
}

void BrowserCombo::FillBrowsers()
{
    // Emptied first, so a repeated fill does not list browsers twice.
    clear();
    BrowserPreviewList browsers;
    browsers.LoadOrDetect();
    for (const BrowserPreviewList::Entry& entry : browsers.GetEntries())
        addItem(entry.first.ToQString(), entry.second.ToQString());
}

void BrowserCombo::SelectBrowser(const CString& name)
{
    const int found = findText(name.ToQString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An unknown name selects entry 0; an empty list leaves index -1, for which both getters
    // return an empty string.
    setCurrentIndex(found >= 0 ? found : (count() > 0 ? 0 : -1));
}

CString BrowserCombo::GetSelectedName() const
{
    return currentIndex() >= 0 ? CString(currentText()) : CString();
}

CString BrowserCombo::GetSelectedProgram() const
{
    return currentIndex() >= 0 ? CString(currentData().toString()) : CString();
}

bool BrowserCombo::LaunchSelected(const CString& address)
{
    return LaunchBrowser(address, GetSelectedProgram());
}
