/*
 * Lets the user choose the printer, paper, orientation, duplex mode and destination, and passes
 * each choice straight to the sheet. ShowPrinter reads the state back, including the paper list,
 * and sets which controls are enabled. It runs on building and activating the page and after a
 * change of printer or destination, since other controls depend on those two. The printer names
 * themselves are read once, in OnInitDialog.
 */
#include "dialogs/print/PrintPrinterPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QStandardItemModel>

#include "dialogs/print/CPrintBasePropertySheet.h"

PrintPrinterPage::PrintPrinterPage(CPrintBasePropertySheet& sheet) : CPropertyPage(0), m_rSheet(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Printer");
    setObjectName(QStringLiteral("PrintPrinterPage"));
}

PrintPrinterPage::~PrintPrinterPage() = default;

BOOL PrintPrinterPage::OnInitDialog()
{
    auto* form = new QFormLayout(this);
    m_pPrinter = new QComboBox(this);
    m_pPrinter->setObjectName(QStringLiteral("printer"));
    // Filled before the connection is made, as the first item moves the index to 0 and would
    // select that printer on the sheet.
    for (const CString& name : m_rSheet.GetPrinterNames())
        m_pPrinter->addItem(name.ToQString());
    form->addRow(QStringLiteral("&Printer:"), m_pPrinter);
    m_pPaper = new QComboBox(this);
    m_pPaper->setObjectName(QStringLiteral("paper"));
    form->addRow(QStringLiteral("P&aper:"), m_pPaper);
    m_pLandscape = new QCheckBox(QStringLiteral("&Landscape"), this);
    m_pLandscape->setObjectName(QStringLiteral("landscape"));
    form->addRow(QString(), m_pLandscape);
    m_pDuplex = new QComboBox(this);
    m_pDuplex->setObjectName(QStringLiteral("duplex"));
    m_pDuplex->addItems({QStringLiteral("One side"), QStringLiteral("Both sides, flip on short edge"),
                         QStringLiteral("Both sides, flip on long edge")});
    form->addRow(QStringLiteral("&Sides:"), m_pDuplex);
    m_pPrintTo = new QComboBox(this);
    m_pPrintTo->setObjectName(QStringLiteral("printTo"));
    m_pPrintTo->addItems({QStringLiteral("The printer"), QStringLiteral("One file"),
                          QStringLiteral("A file for each sheet"),
                          QStringLiteral("A file for each sheet and separation")});
    form->addRow(QStringLiteral("Print &to:"), m_pPrintTo);
    m_pFile = new QLineEdit(this);
    m_pFile->setObjectName(QStringLiteral("outputFile"));
    m_pFile->setPlaceholderText(QStringLiteral("Asked when printing"));
    form->addRow(QStringLiteral("&File:"), m_pFile);

    connect(m_pPrinter, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_bShowing)
            return;
        m_rSheet.SelectPrinter(index);
        ShowPrinter();
    });
    connect(m_pPaper, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Row 0 is the printer's own paper, which the sheet knows as -1. Row 3 is therefore entry
        // 2 of GetPapers.
        if (!m_bShowing)
            m_rSheet.SelectPaper(index - 1);
    });
    connect(m_pLandscape, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_bShowing)
            m_rSheet.SetLandscape(on);
    });
    connect(m_pDuplex, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Rows 0, 1 and 2 become modes 0, 2 and 3; mode 1 is not produced here. ShowPrinter holds
        // the reverse mapping, and the two must change together.
        if (!m_bShowing)
            m_rSheet.SetDuplexMode(index == 0 ? 0 : index + 1);
    });
    connect(m_pPrintTo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_bShowing)
            return;
        m_rSheet.SetPrintTo(index);
        ShowPrinter();
    });
    // This also runs when ShowPrinter sets the text, but then it only hands the sheet the name it
    // has just supplied.
    connect(m_pFile, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_rSheet.SetOutputFile(CString(text)); });
    ShowPrinter();
    return TRUE;
}

BOOL PrintPrinterPage::OnSetActive()
{
    ShowPrinter();
    return TRUE;
}

void PrintPrinterPage::ShowPrinter()
{
    if (!m_pPrinter)
        return;
    // Clearing and refilling the paper list moves its index to -1 and then 0. Unguarded, that
    // would replace the sheet's paper choice before it is read below.
    m_bShowing = true;
    m_pPrinter->setCurrentIndex(m_rSheet.GetPrinterIndex());
    m_pPaper->clear();
    m_pPaper->addItem(QStringLiteral("The printer's paper"));
    for (const VCSystemPrinters::Paper& paper : m_rSheet.GetPapers())
        m_pPaper->addItem(paper.name.ToQString());
    m_pPaper->setCurrentIndex(m_rSheet.GetPaperIndex() + 1);
    m_pLandscape->setChecked(m_rSheet.IsLandscape());
    const int duplex = m_rSheet.GetDuplexMode();
    // Mode 3 gives row 2 and mode 2 gives row 1; anything lower shows as one side.
    m_pDuplex->setCurrentIndex(duplex >= 2 ? duplex - 1 : 0);
    // The PDF printer writes files only: its own duplex does not apply.
    const bool pdf = m_rSheet.IsPdfPrinter();
    m_pDuplex->setEnabled(!pdf);
    // Only the first entry, "The printer", is disabled for PDF output; the file entries stay
    // available. The cast holds for the standard model a QComboBox creates, and with another model
    // the entry would simply stay enabled.
    if (auto* model = qobject_cast<QStandardItemModel*>(m_pPrintTo->model()))
        if (QStandardItem* item = model->item(0))
            item->setEnabled(!pdf);
    m_pPrintTo->setCurrentIndex(m_rSheet.GetPrintTo());
    m_pFile->setEnabled(m_rSheet.GetPrintTo() != 0);
    // Setting the text moves the cursor to the end and clears the undo history, so an equal text
    // is left alone.
    if (m_pFile->text() != m_rSheet.GetOutputFile().ToQString())
        m_pFile->setText(m_rSheet.GetOutputFile().ToQString());
    m_bShowing = false;
}
