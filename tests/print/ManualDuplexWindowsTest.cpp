// Manual duplex through the program's windows: the question before a
// two-sided job on a one-sided printer, message 5440 and the setup wizard,
// the turn-over prompt, and the print dialog's Duplex page; whole jobs go
// through Qt's PDF printer and are read back with poppler.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "PrintJobSupport.h"
#include "PrintTestSupport.h"
#include "app/print/AppManualDuplexUI.h"
#include "app/print/CManualDuplexAsk.h"
#include "app/print/CManualDuplexPrompt.h"
#include "dialogs/print/CPrintDlgDuplex.h"
#include "app/print/ManualDuplexWizard.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/services/VCQtPrintDevice.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "print/CManualDuplexPrinterSettings.h"
#include "print/CManualDuplexPrinterStore.h"
#include "print/PrintEngine.h"
#include "support/TempDir.h"

namespace {

template <typename Widget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

void Click(QWidget& window, UINT id)
{
    auto* button = Control<QAbstractButton>(window, id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// The program's store and windows on a registry of the test's own.
struct ManualDuplexFixture : ::testing::Test
{
    ManualDuplexFixture()
    {
        VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")),
                                            dir.File(QStringLiteral("install.txt")));
        CManualDuplexPrinterStore::Instance().Reset();
        IManualDuplexUI::Install(&ui);
    }
    ~ManualDuplexFixture() override
    {
        IManualDuplexUI::Install(nullptr);
        VCSystemPrinters::SetSource({});
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
        CManualDuplexPrinterStore::Instance().Reset();
    }
    // The record as the registry file holds it now.
    const CManualDuplexPrinterSettings* Stored(const CString& printer)
    {
        CManualDuplexPrinterStore::Instance().Reset();
        return CManualDuplexPrinterStore::Instance().Find(printer, false);
    }
    TempDir dir;
    AppManualDuplexUI ui;
};

// Prints a document through Qt's PDF printer, naming the files in turn.
class PdfPrinter : public PrintEngine
{
public:
    explicit PdfPrinter(DornelDoc& document) : m_rDocument(document) {}
    DornelDoc* GetPrintDocument() override { return &m_rDocument; }
    bool AskPrintFileName(CString& name, bool, bool) override
    {
        if (names.empty())
            return false;
        name = CString(names.front());
        names.erase(names.begin());
        return true;
    }
    std::vector<QString> names;

protected:
    std::unique_ptr<VCPrintDevice> CreatePrintDevice(const VCPrintChoices& choices) override
    {
        return std::make_unique<VCQtPrintDevice>(choices.printerName);
    }

private:
    DornelDoc& m_rDocument;
};

VCPrintChoices TwoSided(int mode)
{
    VCPrintChoices choices = ToPdf(QString());
    choices.duplexMode = mode;
    return choices;
}

struct Values
{
    int feed, edge, face, rotation, order;
    bool operator==(const Values&) const = default;
};

Values Of(const CManualDuplexPrinterSettings& record)
{
    return {record.m_nFeed, record.m_nEdge, record.m_nFace, record.m_nRotation, record.m_nOrder};
}

} // namespace

// Two sides asked of the PDF printer, which prints one: the user chooses
// manual duplexing, agrees to set the printer up, answers the wizard
// (bottom, long edge, printed side up, number 1: the sheets come out face
// up) and turns the stack when the prompt asks. The fronts come last first,
// the backs in order with the odd front's blank back at the end.
TEST_F(ManualDuplexFixture, AWholeJobSetsThePrinterUpAndPrintsBothSides)
{
    SquaresDocument squares(3);
    VCPrinter printer = Printer(kA4W, kA4H);
    const QString fronts = dir.File(QStringLiteral("fronts.pdf"));
    const QString backs = dir.File(QStringLiteral("backs.pdf"));
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    dialogs.AnswerOK([](QWidget& ask) {
        EXPECT_FALSE(Control<QWidget>(ask, CManualDuplexAsk::IDC_GUIDE_SHEET)->isEnabled());
        Click(ask, CManualDuplexAsk::IDC_MANUAL_DUPLEX);
        EXPECT_TRUE(Control<QWidget>(ask, CManualDuplexAsk::IDC_GUIDE_SHEET)->isEnabled());
    });
    boxes.Answer(IDYES);
    dialogs.Answer(ID_WIZFINISH, [](QWidget& window) {
        auto& wizard = dynamic_cast<ManualDuplexWizard&>(window);
        EXPECT_EQ(wizard.GetPage1(), nullptr) << "the printer is known";
        EXPECT_EQ(wizard.GetActivePage(), wizard.GetPage2());
        for (int step = 0; step < 4; ++step)
            wizard.PressButton(PSBTN_NEXT);
        EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
    });
    QString instruction;
    QImage picture;
    dialogs.AnswerOK([&](QWidget& prompt) {
        instruction = Control<QLabel>(prompt, CManualDuplexPrompt::IDC_INSTRUCTION)->text();
        picture = dynamic_cast<CManualDuplexPrompt&>(prompt).GetPicture();
    });
    PdfPrinter engine(squares.doc);
    engine.names = {fronts, backs};
    ASSERT_EQ(engine.Print(TwoSided(VCPrintChoices::DuplexLongEdge), printer), PrintEngine::Done);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{AppManualDuplexUI::kIdsConfigurePrinter});
    EXPECT_EQ(dialogs.GetRemaining(), 0);

    const CManualDuplexPrinterSettings* record = Stored(CString(u"PDF"));
    ASSERT_NE(record, nullptr) << "the wizard's answers are stored";
    EXPECT_EQ(Of(*record), (Values{0, 0, 0, 1, 1}));
    EXPECT_EQ(instruction, LoadResString(CManualDuplexPrompt::IDS_FACE_DOWN).ToQString());
    EXPECT_FALSE(picture.isNull());

    ExpectPageColours(fronts, {kColours[2], kColours[0]});
    // The odd front's blank back comes last.
    ExpectPageColours(backs, {kColours[1], 0xFFFFFF});
}

// The other answers: one side only prints every sheet once; declining the
// setup prints nothing; a printer set up already is not asked about, and a
// cancelled prompt leaves the fronts printed and sends no back.
TEST_F(ManualDuplexFixture, TheAnswersDecideWhatIsPrinted)
{
    SquaresDocument squares(3);
    VCPrinter printer = Printer(kA4W, kA4H);
    const QString fronts = dir.File(QStringLiteral("fronts.pdf"));
    const QString backs = dir.File(QStringLiteral("backs.pdf"));
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK();
        PdfPrinter engine(squares.doc);
        engine.names = {fronts};
        ASSERT_EQ(engine.Print(TwoSided(VCPrintChoices::DuplexShortEdge), printer), PrintEngine::Done);
        const std::unique_ptr<PdfDocument> all = ReadPdf(fronts);
        ASSERT_NE(all, nullptr);
        EXPECT_EQ(all->GetPageCount(), 3);
        QFile::remove(fronts);
    }
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        PdfPrinter engine(squares.doc);
        engine.names = {fronts};
        EXPECT_EQ(engine.Print(TwoSided(VCPrintChoices::DuplexLongEdge), printer), PrintEngine::Cancelled);
        EXPECT_EQ(engine.names.size(), 1u) << "no file is asked for";
    }
    {
        // Manual duplex chosen outright: no question of sides.
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDNO);
        PdfPrinter engine(squares.doc);
        engine.names = {fronts};
        EXPECT_EQ(engine.Print(TwoSided(VCPrintChoices::DuplexManual), printer), PrintEngine::DuplexDeclined);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{AppManualDuplexUI::kIdsConfigurePrinter});
        EXPECT_FALSE(QFileInfo::exists(fronts));
        EXPECT_EQ(Stored(CString(u"PDF")), nullptr);
    }
    {
        // Set up, but the wizard is cancelled.
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        dialogs.AnswerCancel();
        PdfPrinter engine(squares.doc);
        engine.names = {fronts};
        EXPECT_EQ(engine.Print(TwoSided(VCPrintChoices::DuplexManual), printer), PrintEngine::DuplexDeclined);
        EXPECT_EQ(Stored(CString(u"PDF")), nullptr) << "a cancelled wizard stores nothing";
    }
    CManualDuplexPrinterStore::Instance().Find(CString(u"PDF"), true);
    ASSERT_TRUE(CManualDuplexPrinterStore::Instance().Save());
    {
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        QString instruction;
        dialogs.AnswerCancel([&](QWidget& prompt) {
            instruction = Control<QLabel>(prompt, CManualDuplexPrompt::IDC_INSTRUCTION)->text();
        });
        PdfPrinter engine(squares.doc);
        engine.names = {fronts, backs};
        EXPECT_EQ(engine.Print(TwoSided(VCPrintChoices::DuplexManual), printer), PrintEngine::Cancelled);
        EXPECT_TRUE(boxes.GetShownIds().empty());
        EXPECT_EQ(instruction, LoadResString(CManualDuplexPrompt::IDS_FACE_UP).ToQString())
            << "a stack that came out face down goes back face up";
        const std::unique_ptr<PdfDocument> front = ReadPdf(fronts);
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->GetPageCount(), 2);
        EXPECT_FALSE(QFileInfo::exists(backs));
    }
}

// Run without a printer, the wizard starts with the desktop's printers and
// says whether the chosen one is set up; the answers on the way are stored
// at Finish. Cancel stores nothing.
TEST_F(ManualDuplexFixture, TheWizardWithoutAPrinterChoosesOneFirst)
{
    VCSystemPrinters::SetSource([] {
        VCSystemPrinters::Printer office;
        office.name = CString(u"Office");
        return std::optional<VCSystemPrinters::Printer>(office);
    });
    const auto answer = [](QString& status) {
        return [&status](QWidget& window) {
            auto& wizard = dynamic_cast<ManualDuplexWizard&>(window);
            CManualDuplexPage1* first = wizard.GetPage1();
            ASSERT_NE(first, nullptr);
            ASSERT_EQ(wizard.GetActivePage(), first);
            EXPECT_EQ(wizard.GetWizardButtons(), DWORD(0)) << "nothing until a printer is chosen";
            first->FillPrinters();
            auto* list = Control<QListWidget>(*first, CManualDuplexPage1::IDC_PRINTERS);
            ASSERT_EQ(list->count(), 1);
            list->setCurrentRow(0);
            status = Control<QLabel>(*first, CManualDuplexPage1::IDC_STATUS)->text();
            EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_NEXT));
            wizard.PressButton(PSBTN_NEXT);
            Click(*wizard.GetActivePage(), CManualDuplexPage2::IDC_TOP);
            Click(*wizard.GetActivePage(), CManualDuplexPage2::IDC_SHORT_EDGE);
            wizard.PressButton(PSBTN_NEXT);
            Click(*wizard.GetActivePage(), CManualDuplexPage3::IDC_SIDE_DOWN);
            wizard.PressButton(PSBTN_NEXT);
            wizard.PressButton(PSBTN_NEXT);
            Click(*wizard.GetActivePage(), CManualDuplexPage5::IDC_CORNER_1 + 3);
            wizard.PressButton(PSBTN_NEXT);
        };
    };
    QString status;
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel(answer(status));
        EXPECT_FALSE(RunManualDuplexWizard(CString()));
        EXPECT_EQ(status, LoadResString(CManualDuplexPage1::IDS_NOT_CONFIGURED).ToQString());
        EXPECT_EQ(Stored(CString(u"Office")), nullptr);
    }
    {
        ScriptedDialogs dialogs;
        dialogs.Answer(ID_WIZFINISH, answer(status));
        EXPECT_TRUE(RunManualDuplexWizard(CString()));
    }
    const CManualDuplexPrinterSettings* record = Stored(CString(u"Office"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Of(*record), (Values{1, 1, 1, 0, 1}));
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel(answer(status));
        RunManualDuplexWizard(CString());
        EXPECT_EQ(status, LoadResString(CManualDuplexPage1::IDS_CONFIGURED).ToQString());
    }
}

// The Duplex page shows nothing for a printer without a record; one choice
// makes the record with the other values at their defaults and stores it;
// the setup button shows what the wizard stored.
TEST_F(ManualDuplexFixture, TheDuplexPageEditsThePrintersRecord)
{
    CPrintDlgDuplex page;
    CString wizardFor;
    page.SetWizardRunner([&wizardFor](const CString& printer, QWidget*) {
        wizardFor = printer;
        CManualDuplexPrinterStore::Instance().SetPrinterSettings(printer, 1, 3, 1, 1);
        return true;
    });
    page.SetPrinter(CString(u"Office"));
    const UINT lists[] = {CPrintDlgDuplex::IDC_FEED, CPrintDlgDuplex::IDC_EDGE, CPrintDlgDuplex::IDC_FACE,
                          CPrintDlgDuplex::IDC_ORDER, CPrintDlgDuplex::IDC_ROTATION};
    for (UINT id : lists)
        EXPECT_EQ(page.GetList(id)->currentIndex(), -1) << id;
    EXPECT_EQ(page.GetRecord(), nullptr);

    page.GetList(CPrintDlgDuplex::IDC_ORDER)->setCurrentIndex(1);
    const CManualDuplexPrinterSettings* stored = Stored(CString(u"Office"));
    ASSERT_NE(stored, nullptr) << "stored at once";
    EXPECT_EQ(Of(*stored), (Values{1, 1, 1, 1, 1}));
    page.SetPrinter(CString(u"Office"));
    EXPECT_EQ(page.GetList(CPrintDlgDuplex::IDC_FEED)->currentIndex(), 1);
    EXPECT_EQ(page.GetList(CPrintDlgDuplex::IDC_ORDER)->currentIndex(), 1);

    page.SetPrinter(CString(u"Studio"));
    EXPECT_EQ(page.GetList(CPrintDlgDuplex::IDC_FEED)->currentIndex(), -1) << "another printer, no record";
    Click(page, CPrintDlgDuplex::IDC_SETUP);
    EXPECT_EQ(wizardFor, CString(u"Studio"));
    ASSERT_NE(page.GetRecord(), nullptr);
    EXPECT_EQ(page.GetList(CPrintDlgDuplex::IDC_FEED)->currentIndex(), 1);
    EXPECT_EQ(page.GetList(CPrintDlgDuplex::IDC_ROTATION)->currentIndex(), 0);
    EXPECT_EQ(page.GetList(CPrintDlgDuplex::IDC_ORDER)->currentIndex(), 1);
}

// The prompt's page: turned as the printer takes it, mirrored and
// lightened when the sheets came out face up.
TEST(ManualDuplexPrompt, ThePageLiesAsTheStackGoesBack)
{
    // 4 x 2, red in the top-left corner, white elsewhere.
    QImage page(4, 2, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setPixel(0, 0, qRgb(255, 0, 0));
    struct Case
    {
        bool fromBottom, faceUp, longEdge;
        QSize size;
        QPoint red;
        QRgb colour;
    };
    const Case cases[] = {
        {false, false, false, {4, 2}, {0, 0}, qRgb(255, 0, 0)}, // top, short edge: as it is
        {true, false, true, {2, 4}, {1, 0}, qRgb(255, 0, 0)},   // right by 90
        {true, false, false, {4, 2}, {3, 1}, qRgb(255, 0, 0)},  // by 180
        {false, false, true, {2, 4}, {0, 3}, qRgb(255, 0, 0)},  // left by 90
        {false, true, false, {4, 2}, {3, 0}, qRgb(255, 128, 128)},
    };
    for (const Case& c : cases) {
        const QImage shown = CManualDuplexPrompt::PrepareThumbnail(page, c.fromBottom, c.faceUp, c.longEdge);
        ASSERT_EQ(shown.size(), c.size) << c.fromBottom << c.faceUp << c.longEdge;
        EXPECT_EQ(QColor(shown.pixel(c.red)).rgb(), QColor(c.colour).rgb())
            << c.fromBottom << c.faceUp << c.longEdge;
    }
}

TEST(ManualDuplexPrompt, LighteningTurnsBlackToMidGreyAndKeepsWhite)
{
    QImage rgb(2, 1, QImage::Format_RGB888);
    rgb.setPixel(0, 0, qRgb(0, 0, 0));
    rgb.setPixel(1, 0, qRgb(255, 255, 255));
    const QImage lighter = CManualDuplexPrompt::Lighten(rgb);
    EXPECT_EQ(lighter.format(), QImage::Format_RGB888);
    EXPECT_EQ(lighter.pixel(0, 0), qRgb(128, 128, 128));
    EXPECT_EQ(lighter.pixel(1, 0), qRgb(255, 255, 255));

    QImage indexed(1, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(100, 200, 255)});
    indexed.setPixel(0, 0, 1);
    const QImage palette = CManualDuplexPrompt::Lighten(indexed);
    EXPECT_EQ(palette.pixelIndex(0, 0), 1);
    EXPECT_EQ(palette.color(0), qRgb(128, 128, 128));
    EXPECT_EQ(palette.color(1), qRgb(228, 255, 255));

    QImage packed(1, 1, QImage::Format_RGB16);
    packed.fill(Qt::black);
    const QImage half = CManualDuplexPrompt::Lighten(packed);
    EXPECT_EQ(*reinterpret_cast<const quint16*>(half.constScanLine(0)), quint16(16 << 11 | 32 << 5 | 16));
}
