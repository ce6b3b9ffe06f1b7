/*
 * Shows the archive's path and its class names in a list, and keeps the selected name for the
 * caller once OK or a double-click ends the dialog. The list is built in OnInitDialog, which must
 * run before OnOK reads it.
 */
#include "web/objects/ui/JavaAppletClassNameDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

JavaAppletClassNameDlg::JavaAppletClassNameDlg(const CString& archivePath, const QStringList& classes,
                                               const CString& current, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strArchive(archivePath), m_Classes(classes), m_strClass(current)
{
    setObjectName(QStringLiteral("JavaAppletClassNameDlg"));
    setWindowTitle(QStringLiteral("Java Applet Parameters"));
}

BOOL JavaAppletClassNameDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Java Archive File:"), this));
    auto* archive = new QLineEdit(m_strArchive.ToQString(), this);
    archive->setReadOnly(true);
    layout->addWidget(archive);
    layout->addWidget(new QLabel(QStringLiteral("Choose which class in this package should be run:"), this));
    m_pList = new QListWidget(this);
    m_pList->addItems(m_Classes);
    // A name the archive does not hold gives -1, and the first row is selected instead.
    const int current = static_cast<int>(m_Classes.indexOf(m_strClass.ToQString()));
    m_pList->setCurrentRow(current >= 0 ? current : 0);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    layout->addWidget(m_pList);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void JavaAppletClassNameDlg::OnOK()
{
    // With an empty list there is no current item, and the name passed in stays.
    if (QListWidgetItem* item = m_pList->currentItem())
        m_strClass = CString(item->text());
    VCResourceDialog::OnOK();
}
