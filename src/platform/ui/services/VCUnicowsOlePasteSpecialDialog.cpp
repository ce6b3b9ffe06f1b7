/*
 * Builds a modal list of paste formats and reports which one the user took. Formats pass through
 * AddStandardFormat and AddFormat, which drop what the offered data lacks, into m_entries.
 * InitModal copies the entries into the list in the same order, so a list row is also an index
 * into m_entries. When the dialog finishes, one handler turns the row into m_nResult and
 * m_nChosen, which RunModalLoop and GetChosen then read. SetOffered must come before the formats
 * are added, because availability is checked at that moment.
 */
#include "platform/ui/services/VCUnicowsOlePasteSpecialDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"

VCUnicowsOlePasteSpecialDialog::VCUnicowsOlePasteSpecialDialog(QWidget* parent)
    : m_pDialog(std::make_unique<QDialog>(parent))
{
    m_pDialog->setObjectName(QStringLiteral("VCUnicowsOlePasteSpecialDialog"));
    m_pDialog->setWindowTitle(QObject::tr("Paste Special"));
    auto* layout = new QVBoxLayout(m_pDialog.get());
    layout->addWidget(new QLabel(QObject::tr("As:"), m_pDialog.get()));
    // The dialog owns its child widgets, so m_pList and m_pResult are plain pointers that live as
    // long as m_pDialog.
    m_pList = new QListWidget(m_pDialog.get());
    layout->addWidget(m_pList);
    m_pResult = new QLabel(m_pDialog.get());
    m_pResult->setObjectName(QStringLiteral("result"));
    m_pResult->setWordWrap(true);
    layout->addWidget(m_pResult);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_pDialog.get());
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, m_pDialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, m_pDialog.get(), &QDialog::reject);
    QObject::connect(m_pList, &QListWidget::itemDoubleClicked, m_pDialog.get(), &QDialog::accept);
    // Row -1 means no current row: OK is disabled and the result text is emptied.
    QObject::connect(m_pList, &QListWidget::currentRowChanged, buttons, [this, buttons](int row) {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0);
        m_pResult->setText(row >= 0 && row < int(m_entries.size()) ? m_entries[size_t(row)].result : QString());
    });
    // Both accept and reject end in finished, so buttons, double click and PressScripted all set
    // the outcome here. Accepting without a current row counts as a cancel.
    QObject::connect(m_pDialog.get(), &QDialog::finished, m_pDialog.get(), [this](int result) {
        m_bEnded = true;
        const int row = m_pList->currentRow();
        m_nResult = result == QDialog::Accepted && row >= 0 ? IDOK : IDCANCEL;
        m_nChosen = m_nResult == IDOK ? row : -1;
    });
}

VCUnicowsOlePasteSpecialDialog::~VCUnicowsOlePasteSpecialDialog() = default;

void VCUnicowsOlePasteSpecialDialog::AddEntry(const Entry& entry)
{
    m_entries.push_back(entry);
}

void VCUnicowsOlePasteSpecialDialog::AddStandardFormat(CLIPFORMAT format, UINT descriptionId)
{
    // Stored texts keep the newline as the two characters of its escape.
    QString text = LoadResString(descriptionId).ToQString();
    // "Text\nPlain text" splits at index 4 into the name "Text" and the result "Plain text".
    // Without a newline the whole text is the name and the result stays empty.
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    AddFormat(format, CString(newline < 0 ? text : text.left(newline)),
              CString(newline < 0 ? QString() : text.mid(newline + 1)));
}

void VCUnicowsOlePasteSpecialDialog::AddFormat(CLIPFORMAT format, const CString& name, const CString& result)
{
    if (format == 0 || !m_pOffered || !m_pOffered->IsDataAvailable(format))
        return;
    AddEntry({format, name.ToQString(), -1, result.ToQString()});
}

int VCUnicowsOlePasteSpecialDialog::DoModal()
{
    return DialogService::RunModal(*this);
}

const VCUnicowsOlePasteSpecialDialog::Entry* VCUnicowsOlePasteSpecialDialog::GetChosen() const
{
    // The pointer goes into m_entries, so adding another entry may invalidate it.
    if (m_nChosen < 0 || m_nChosen >= int(m_entries.size()))
        return nullptr;
    return &m_entries[size_t(m_nChosen)];
}

QWidget* VCUnicowsOlePasteSpecialDialog::GetModalWidget()
{
    return m_pDialog.get();
}

bool VCUnicowsOlePasteSpecialDialog::InitModal()
{
    m_bEnded = false;
    m_nChosen = -1;
    m_pList->clear();
    for (const Entry& entry : m_entries)
        m_pList->addItem(entry.name);
    // Nothing to paste: the dialog has nothing to offer.
    if (m_entries.empty())
        return false;
    // Selecting the first row fires currentRowChanged, which enables OK and shows the first result
    // text.
    m_pList->setCurrentRow(0);
    return true;
}

int VCUnicowsOlePasteSpecialDialog::RunModalLoop()
{
    m_pDialog->exec();
    return m_nResult;
}

void VCUnicowsOlePasteSpecialDialog::PressScripted(int result)
{
    if (result == IDOK)
        m_pDialog->accept();
    else
        m_pDialog->reject();
}
