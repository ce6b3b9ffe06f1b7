/*
 * Wraps an embedded QFileDialog in a resource dialog that picks one folder. Opening it sets the
 * starting directory and forgets any former pick; the inner dialog's accepted and rejected signals
 * are passed on to OnOK and OnCancel. OnOK settles the result in m_strFolder, which Browse copies
 * out after the modal run.
 */
#include "platform/ui/VUIBrowseForFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QVBoxLayout>

VUIBrowseForFolder::VUIBrowseForFolder(const CString& title, UINT flags, const CString& initialFolder,
                                       QWidget* parent)
    : VCResourceDialog(0, parent), m_pBrowser(new QFileDialog(this)), m_nFlags(flags),
      m_strInitialFolder(initialFolder)
{
    setWindowTitle(title.ToQString());
    // Embedded as a plain widget, so that our dialog (and the dialog
    // service) owns the modal run.
    m_pBrowser->setWindowFlags(Qt::Widget);
    m_pBrowser->setOption(QFileDialog::DontUseNativeDialog, true);
    m_pBrowser->setOption(QFileDialog::ShowDirsOnly, true);
    m_pBrowser->setFileMode(QFileDialog::Directory);
    m_pBrowser->setAcceptMode(QFileDialog::AcceptOpen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pBrowser);
    connect(m_pBrowser, &QFileDialog::accepted, this, [this] { OnOK(); });
    connect(m_pBrowser, &QFileDialog::rejected, this, [this] { OnCancel(); });
}

// The folder given here takes precedence in OnOK over the browser's own selection, and it is kept
// exactly as passed, even if no such folder exists.
void VUIBrowseForFolder::SetFolder(const CString& folder)
{
    const QFileInfo info(folder.ToQString());
    if (info.isDir())
        m_pBrowser->setDirectory(info.absoluteFilePath());
    m_pBrowser->selectFile(folder.ToQString());
    m_strFolder = folder;
}

BOOL VUIBrowseForFolder::OnInitDialog()
{
    // Start at the nearest existing folder of the initial selection.
    QString start = QDir::fromNativeSeparators(m_strInitialFolder.ToQString());
    // If only /a exists, /a/b/c is cut to /a/b and then to /a, where the loop stops. A path that
    // is its own parent, such as a root that isn't there, becomes empty, which ends the loop and
    // leaves the browser where it was.
    while (!start.isEmpty() && !QFileInfo(start).isDir()) {
        const QString parent = QFileInfo(start).path();
        start = parent == start ? QString() : parent;
    }
    if (!start.isEmpty())
        m_pBrowser->setDirectory(start);
    m_strFolder = CString();
    return TRUE;
}

void VUIBrowseForFolder::OnOK()
{
    if (m_strFolder.IsEmpty()) {
        const QStringList chosen = m_pBrowser->selectedFiles();
        if (!chosen.isEmpty())
            m_strFolder = CString(QDir::toNativeSeparators(chosen.front()));
    }
    VCResourceDialog::OnOK();
}

bool VUIBrowseForFolder::Browse(const CString& title, UINT flags, const CString& initialFolder, CString& folder,
                                QWidget* parent)
{
    VUIBrowseForFolder browser(title, flags, initialFolder, parent);
    // On cancel or an empty pick the caller's folder is left unchanged.
    if (browser.DoModal() != IDOK || browser.GetFolder().IsEmpty())
        return false;
    folder = browser.GetFolder();
    return true;
}
