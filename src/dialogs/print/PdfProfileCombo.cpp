/*
 * Fills a combo box with the profile files of a folder and adds files picked elsewhere through a
 * file dialog. Each profile item carries its path as item data, which callers read to learn the
 * choice.
 */
#include "dialogs/print/PdfProfileCombo.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/DialogResults.h"

QString PdfProfileCombo::Pattern()
{
    return QStringLiteral("*.") + LoadResString(IDS_PROFILE_EXTENSION).ToQString();
}

QString PdfProfileCombo::NameOf(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

void PdfProfileCombo::Fill(QComboBox& combo, const QString& folder)
{
    combo.clear();
    const QDir dir(folder);
    for (const QString& name : dir.entryList({Pattern()}, QDir::Files, QDir::Name))
        combo.addItem(NameOf(name), dir.filePath(name));
    // Added without item data: the empty path is how PrepareForProPrintStep1 tells this entry from
    // a profile.
    combo.addItem(LoadResString(IDS_BROWSE).ToQString());
}

bool PdfProfileCombo::Browse(QComboBox& combo, const QString& folder, const QString& current, QString& chosen)
{
    VCFileDialog dialog(true, CString(), CString(current), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    dialog.AddFilter(LoadResString(IDS_PROFILE_FILTER), CString(Pattern()));
    dialog.SetInitialDir(CString(folder));
    if (dialog.DoModal() != IDOK)
        return false;
    chosen = dialog.GetPathName().ToQString();
    const QString name = NameOf(chosen);
    // The name decides, ignoring case. A new item goes just before the browse entry: with 4 items
    // it is inserted at 3.
    if (combo.findText(name, Qt::MatchFixedString) < 0)
        combo.insertItem(std::max(0, combo.count() - 1), name, chosen);
    return true;
}
