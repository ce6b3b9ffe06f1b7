/*
 * Leads the user through the setup pages, prints two test sheets on the way and stores the answers
 * for the chosen printer. DoModal creates the pages, which share the printer name through the
 * wizard: the first page sets it, and the test page steps and Finish read it. Pages build their
 * controls when initialised and set the wizard buttons when activated. Answers stay in the radio
 * groups as zero-based indexes until the last page calls Finish, which passes them to the printer
 * store.
 */
#include "app/print/ManualDuplexWizard.h"

#include <QButtonGroup>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/VCQtPrintDevice.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "print/CManualDuplexPrinterStore.h"

namespace {

constexpr const char16_t* kPageCaption = u"Manual Duplex Printer Setup Wizard";
constexpr int kPictureWidth = 120;
constexpr int kTestPageDpi = 150;
// A4, when the printer's own paper is not known.
constexpr double kA4Width = 595.2756;
// In points: 297 mm / 25.4 * 72 = 841.8898. The width above is 210 mm converted the same way.
constexpr double kA4Height = 841.8898;

// The picture left of every page: a sheet going into a printer.
QImage PagePicture()
{
    QImage picture(kPictureWidth, 200, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(70, 70, 70), 2));
    painter.setBrush(QColor(200, 200, 205));
    painter.drawRoundedRect(QRectF(10, 90, 100, 70), 8, 8);
    // Painted after the body, so the sheet, which ends at y = 100, covers the body's top edge at y
    // = 90.
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(30, 30, 60, 70));
    painter.setPen(QPen(QColor(0, 90, 200), 3));
    painter.drawLine(QPointF(60, 20), QPointF(60, 60));
    painter.drawLine(QPointF(60, 60), QPointF(52, 50));
    painter.drawLine(QPointF(60, 60), QPointF(68, 50));
    return picture;
}

// Converts points to pixels, 72 points to the inch, and cuts off fractions: A4 at 150 dpi gives
// 1240 by 1753. Each side is at least one pixel, because a QPainter cannot paint on an empty
// image.
QImage BlankPage(QSizeF paperPoints, int dpi)
{
    QImage page(std::max(1, int(paperPoints.width() * dpi / 72.0)),
                std::max(1, int(paperPoints.height() * dpi / 72.0)), QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to, qreal head)
{
    painter.drawLine(from, to);
    // The line runs from the tip back to the tail. setLength and setAngle keep the start point, so
    // both head strokes begin at the tip and spread 30 degrees to either side of the shaft.
    const QLineF back(to, from);
    QLineF left = back;
    left.setLength(head);
    left.setAngle(back.angle() + 30);
    QLineF right = back;
    right.setLength(head);
    right.setAngle(back.angle() - 30);
    painter.drawLine(left);
    painter.drawLine(right);
}

} // namespace

CManualDuplexBase::CManualDuplexBase(ManualDuplexWizard& wizard, UINT templateId)
    : CPropertyPage(templateId), m_rWizard(wizard)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
    m_psp.pszTitle = CString(kPageCaption);
}

// Builds the frame common to the pages and lets the derived page fill the right-hand column.
// BuildControls is virtual and so is called from here, not from the constructor, where the derived
// override would not be reached yet. Until this has run, a page's control pointers are null.
BOOL CManualDuplexBase::OnInitDialog()
{
    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(PagePicture()));
    picture->setAlignment(Qt::AlignTop);
    layout->addWidget(picture);
    auto* controls = new QVBoxLayout;
    layout->addLayout(controls, 1);
    BuildControls(*controls);
    // The stretch has to come last, so that spare height collects below the controls.
    controls->addStretch(1);
    return TRUE;
}

QButtonGroup* CManualDuplexBase::AddRadios(QVBoxLayout& layout, UINT firstId,
                                           const std::vector<QString>& labels, int chosen)
{
    // Radio buttons with the same parent exclude each other by default. A group for each question
    // keeps them apart; otherwise choosing an edge on page 2 would clear the feed answer.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < int(labels.size()); ++i) {
        auto* radio = new QRadioButton(labels[std::size_t(i)], this);
        // The object name holds the control id, while the group id below is the index in labels.
        // With firstId 26245, two labels get the names 26245 and 26246 but the group ids 0 and 1.
        // GetChoice returns the group id, so reordering labels changes the values that are stored.
        radio->setObjectName(QString::number(firstId + UINT(i)));
        radio->setChecked(i == chosen);
        group->addButton(radio, i);
        layout.addWidget(radio);
    }
    return group;
}

QLabel* CManualDuplexBase::AddText(QVBoxLayout& layout, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    layout.addWidget(label);
    return label;
}

int CManualDuplexBase::GetChoice(const QButtonGroup* group) const
{
    // checkedId is -1 when nothing is checked; that case and a group not built yet both read as 0,
    // the first answer.
    return group ? std::max(group->checkedId(), 0) : 0;
}

// Page 1.

void CManualDuplexPage1::BuildControls(QVBoxLayout& layout)
{
    AddText(layout, QStringLiteral("Ensure the printer has paper loaded"));
    m_pPrinters = new QListWidget(this);
    m_pPrinters->setObjectName(QString::number(IDC_PRINTERS));
    layout.addWidget(m_pPrinters);
    m_pStatus = AddText(layout, QString());
    m_pStatus->setObjectName(QString::number(IDC_STATUS));
    connect(m_pPrinters, &QListWidget::currentRowChanged, this, [this](int row) { OnSelectionChanged(row); });
    // The list fills once the page shows: asking the printing system may
    // take a moment.
    QTimer::singleShot(100, this, [this] { FillPrinters(); });
}

void CManualDuplexPage1::FillPrinters()
{
    // Does nothing before the list exists or once it has entries, so a direct call and the timer
    // cannot add the printers twice. If no printer was found, a later call asks again.
    if (!m_pPrinters || m_pPrinters->count() > 0)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_pPrinters->setEnabled(false);
    for (const CString& name : VCSystemPrinters::GetPrinterNames())
        m_pPrinters->addItem(name.ToQString());
    m_pPrinters->setEnabled(true);
    // Override cursors form a stack, so each set needs its matching restore.
    QGuiApplication::restoreOverrideCursor();
}

// Row -1 means no current item: the status is cleared and Next is withdrawn. The wizard then still
// holds the last chosen name, but the user cannot go on with it.
void CManualDuplexPage1::OnSelectionChanged(int row)
{
    m_nSelected = row;
    if (row < 0) {
        m_pStatus->clear();
        m_rWizard.SetWizardButtons(0);
        return;
    }
    const CString name(m_pPrinters->item(row)->text());
    // The name goes to the wizard at once, because the test prints and Finish take it from there.
    m_rWizard.SetPrinterName(name);
    const bool configured = CManualDuplexPrinterStore::Instance().Find(name, false) != nullptr;
    m_pStatus->setText(LoadResString(configured ? IDS_CONFIGURED : IDS_NOT_CONFIGURED).ToQString());
    // Next is offered for configured printers too, so a setup can be repeated.
    m_rWizard.SetWizardButtons(PSWIZB_NEXT);
}

BOOL CManualDuplexPage1::OnSetActive()
{
    // m_nSelected outlives page changes, so Next is available again when the user comes back. It
    // is -1 at first, which leaves the button off.
    m_rWizard.SetWizardButtons(m_nSelected >= 0 ? PSWIZB_NEXT : 0);
    return TRUE;
}

// Page 2.

void CManualDuplexPage2::BuildControls(QVBoxLayout& layout)
{
    AddText(layout, QStringLiteral("Where does the paper go into the printer?"));
    // Index 0 is the bottom and 1 the top; Finish stores this index unchanged.
    m_pFeed = AddRadios(
        layout, IDC_BOTTOM,
        {QStringLiteral("Into the bottom of the printer"), QStringLiteral("Into the top of the printer")}, 0);
    AddText(layout, QStringLiteral("Which edge of the paper goes in first?"));
    // Index 0 is the long edge and 1 the short edge.
    m_pEdge =
        AddRadios(layout, IDC_LONG_EDGE, {QStringLiteral("Long edge"), QStringLiteral("Short edge")}, 0);
}

BOOL CManualDuplexPage2::OnSetActive()
{
    // Started from the print loop or the Duplex page, this is the first
    // page.
    m_rWizard.SetWizardButtons(m_rWizard.GetPageIndex(this) > 0 ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_NEXT);
    return TRUE;
}

// Page 3.

void CManualDuplexPage3::BuildControls(QVBoxLayout& layout)
{
    AddText(layout, QStringLiteral("A test page is being printed. How did it come out of the printer?"));
    // Index 0 is printed side up and 1 printed side down.
    m_pSide = AddRadios(layout, IDC_SIDE_UP,
                        {QStringLiteral("Printed side up"), QStringLiteral("Printed side down")}, 0);
}

BOOL CManualDuplexPage3::OnSetActive()
{
    m_rWizard.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    // Printing belongs to activation, not to building the controls, so coming back to this page
    // prints another sheet.
    ManualDuplexWizard::PrintTestPage(&ManualDuplexWizard::DrawFirstTestPage, m_rWizard.GetPrinterName());
    return TRUE;
}

// Page 4.

void CManualDuplexPage4::BuildControls(QVBoxLayout& layout)
{
    // This step gives the user time to reload the sheet: the second print starts only when page 5
    // becomes active.
    AddText(layout, QStringLiteral("Reinsert the test page, face upward. Make sure that one of the arrows is "
                                   "pointing into the printer."));
}

BOOL CManualDuplexPage4::OnSetActive()
{
    m_rWizard.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return TRUE;
}

// Page 5.

void CManualDuplexPage5::BuildControls(QVBoxLayout& layout)
{
    AddText(layout, QStringLiteral("The test page has been printed again. Look at it:"));
    m_pSides = AddRadios(layout, IDC_ONE_SIDE,
                         {QStringLiteral("It is printed on one side of the paper"),
                          QStringLiteral("It is printed on both sides of the paper")},
                         0);
    AddText(layout, QStringLiteral("Which number is printed nearest the arrow's point?"));
    // The stored answer is one less than the printed number, so the user's 3 is kept as 2. The
    // labels must stay in the order of the numbers drawn by DrawSecondTestPage.
    m_pCorner =
        AddRadios(layout, IDC_CORNER_1,
                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, 0);
}

BOOL CManualDuplexPage5::OnSetActive()
{
    m_rWizard.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    // Prints on the sheet the user put back on page 4. As on page 3, each activation prints again.
    ManualDuplexWizard::PrintTestPage(&ManualDuplexWizard::DrawSecondTestPage, m_rWizard.GetPrinterName());
    return TRUE;
}

// Page 6.

void CManualDuplexPage6::BuildControls(QVBoxLayout& layout)
{
    AddText(layout, QStringLiteral("Your printer is now configured for manual duplex printing."));
}

BOOL CManualDuplexPage6::OnSetActive()
{
    m_rWizard.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

BOOL CManualDuplexPage6::OnWizardFinish()
{
    // Reads the other pages while they still exist and saves the record before the wizard closes.
    m_rWizard.Finish();
    return TRUE;
}

// The wizard.

ManualDuplexWizard::ManualDuplexWizard(const CString& printerName, QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent), m_strPrinter(printerName)
{
    setObjectName(QStringLiteral("ManualDuplexWizard"));
}

// Takes the pages out of the sheet before the unique_ptr members delete them, as the base class is
// destroyed after those members. Pointers can be null: page 1 when a printer was given, all six
// when DoModal never ran.
ManualDuplexWizard::~ManualDuplexWizard()
{
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             m_pPage1.get(), m_pPage2.get(), m_pPage3.get(), m_pPage4.get(), m_pPage5.get(), m_pPage6.get()})
        if (page)
            RemovePage(page);
}

INT_PTR ManualDuplexWizard::DoModal()
{
    // Page 2 marks whether the pages were built, so a second DoModal does not add them again. Page
    // 1 could not serve for this, being absent when the printer is known.
    if (!m_pPage2) {
        // Without a printer the first page lets the user choose one.
        if (m_strPrinter.IsEmpty()) {
            m_pPage1 = std::make_unique<CManualDuplexPage1>(*this);
            AddPage(m_pPage1.get());
        }
        m_pPage2 = std::make_unique<CManualDuplexPage2>(*this);
        m_pPage3 = std::make_unique<CManualDuplexPage3>(*this);
        m_pPage4 = std::make_unique<CManualDuplexPage4>(*this);
        m_pPage5 = std::make_unique<CManualDuplexPage5>(*this);
        m_pPage6 = std::make_unique<CManualDuplexPage6>(*this);
        for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
                 m_pPage2.get(), m_pPage3.get(), m_pPage4.get(), m_pPage5.get(), m_pPage6.get()})
            AddPage(page);
    }
    SetWizardMode();
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    return VUIPropSheet::DoModal();
}

void ManualDuplexWizard::Finish()
{
    // Without a printer name there is no record to write to.
    if (m_strPrinter.IsEmpty())
        return;
    // Pages never opened keep their first answers.
    auto choice = [](auto* page, auto read) {
        // InitDialog builds the radios with index 0 checked, so an unopened page answers 0.
        if (!page->IsInitialised())
            page->InitDialog();
        return (page->*read)();
    };
    const int feed = choice(m_pPage2.get(), &CManualDuplexPage2::GetFeed);
    const int edge = choice(m_pPage2.get(), &CManualDuplexPage2::GetEdge);
    const int side = choice(m_pPage3.get(), &CManualDuplexPage3::GetSide);
    const int corner = choice(m_pPage5.get(), &CManualDuplexPage5::GetCorner);
    // The order here is side, corner, edge, feed, unlike the reading order above. All four are
    // int, so the compiler would not notice a swap. Printed side down, number 3, short edge and
    // top feed give 1, 2, 1, 1.
    CManualDuplexPrinterStore::Instance().SetPrinterSettings(m_strPrinter, side, corner, edge, feed);
}

QImage ManualDuplexWizard::DrawFirstTestPage(QSizeF paperPoints, int dpi)
{
    QImage page = BlankPage(paperPoints, dpi);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inch = dpi;
    // Leaves an inch free on each side. For A4 at 150 dpi the area runs from 150 to 1090 across,
    // which puts the arrows at x = 385 and x = 855, each 300 pixels long.
    const QRectF area = QRectF(page.rect()).adjusted(inch, inch, -inch, -inch);
    painter.setPen(QPen(Qt::black, inch / 12));
    // Arrows along both edges of the side the printer took in first.
    for (qreal x : {area.left() + area.width() / 4, area.right() - area.width() / 4})
        DrawArrow(painter, QPointF(x, area.top() + inch * 2), QPointF(x, area.top()), inch / 2);
    QFont font = painter.font();
    // Pixel sizes follow the dpi argument, whereas point sizes would follow the image's own
    // resolution, which is not set here.
    font.setPixelSize(int(inch / 4));
    painter.setFont(font);
    painter.drawText(
        area, Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("Manual duplex test page 1\n\nThe arrows point at the edge that went into the "
                       "printer first."));
    return page;
}

QImage ManualDuplexWizard::DrawSecondTestPage(QSizeF paperPoints, int dpi)
{
    QImage page = BlankPage(paperPoints, dpi);
    QPainter painter(&page);
    const qreal inch = dpi;
    QFont font = painter.font();
    // At 150 dpi the digits are 120 pixels high and the margin below is 75.
    font.setPixelSize(int(inch * 0.8));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF area = QRectF(page.rect()).adjusted(inch / 2, inch / 2, -inch / 2, -inch / 2);
    // The numbers of the setup answers, one in each corner.
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("1"));
    painter.drawText(area, Qt::AlignRight | Qt::AlignTop, QStringLiteral("2"));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("3"));
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("4"));
    return page;
}

bool ManualDuplexWizard::PrintTestPage(const TestPage& page, const CString& printerName)
{
    if (printerName.IsEmpty() || QPrinterInfo::printerInfo(printerName.ToQString()).isNull())
        return false;
    // The real paper size is used only if the current printer is the one being set up and reports
    // a positive size; otherwise A4 stands.
    QSizeF paper(kA4Width, kA4Height);
    if (const std::optional<VCSystemPrinters::Printer> current = VCSystemPrinters::GetCurrentPrinter();
        current && current->name == printerName && current->paperWidth > 0 && current->paperHeight > 0)
        paper = QSizeF(current->paperWidth, current->paperHeight);
    VCQtPrintDevice device(printerName);
    // The document size is cut to whole points, 595 by 841 for A4, while the page is drawn from
    // the unrounded size.
    if (!device.StartDoc(CString(u"Test Page"), CString(), CSize(int(paper.width()), int(paper.height()))))
        return false;
    // The chain stops at the first failure, so the page is not even drawn if StartPage fails. Once
    // StartDoc has succeeded, each path closes the document with either AbortDoc or EndDoc.
    const bool printed =
        device.StartPage() && device.DrawSheet(page(paper, kTestPageDpi)) && device.EndPage();
    if (!printed) {
        device.AbortDoc();
        return false;
    }
    return device.EndDoc();
}

bool RunManualDuplexWizard(const CString& printerName, QWidget* parent)
{
    ManualDuplexWizard wizard(printerName, parent);
    // Any other way of closing the wizard, such as Cancel, returns false.
    return wizard.DoModal() == ID_WIZFINISH;
}
