#include "app/CPrintingDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

CPrintingDialog::CPrintingDialog(QWidget* blocked) : m_pBlocked(blocked)
{
    setObjectName(QStringLiteral("CPrintingDialog"));
    setWindowTitle(QCoreApplication::applicationName());
    auto* layout = new QVBoxLayout(this);
    m_pDocument = AddItem(IDC_DOCUMENT);
    m_pPrinter = AddItem(IDC_PRINTER);
    m_pDestination = AddItem(IDC_DESTINATION);
    m_pProgress = AddItem(IDC_PROGRESS);
    for (QLabel* label : {m_pDocument, m_pPrinter, m_pDestination, m_pProgress})
        layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrintingDialog::reject);
    layout->addWidget(buttons);
    if (m_pBlocked)
        m_pBlocked->setEnabled(false);
    show();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Shown at once, before the first sheet is drawn.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

CPrintingDialog::~CPrintingDialog()
{
    if (m_pBlocked)
        m_pBlocked->setEnabled(true);
}

QLabel* CPrintingDialog::AddItem(int id)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::number(id));
    return label;
}

void CPrintingDialog::SetDocumentName(const CString& name)
{
    m_pDocument->setText(name.ToQString());
}

void CPrintingDialog::SetPrinterName(const CString& name)
{
    m_pPrinter->setText(name.ToQString());
}

void CPrintingDialog::SetDestination(const CString& text)
{
    m_pDestination->setText(text.ToQString());
}

void CPrintingDialog::SetProgress(const CString& text)
{
    m_pProgress->setText(text.ToQString());
}

bool CPrintingDialog::Continue()
{
    // Cancel must be clickable while the sheets go out.
    if (!m_bCancelled)
        QCoreApplication::processEvents();
    return !m_bCancelled;
}

void CPrintingDialog::reject()
{
    m_bCancelled = true;
    QDialog::reject();
}
