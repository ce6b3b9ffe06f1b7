#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QImage>

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/VUIPropSheet.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QVBoxLayout;
class ManualDuplexWizard;

// What every page of the manual duplex setup shares: the wizard, a picture
// on the left and the page's own controls on the right.
class CManualDuplexBase : public CPropertyPage
{
    Q_OBJECT

public:
    CManualDuplexBase(ManualDuplexWizard& wizard, UINT templateId);

    // The chosen button of a pair or row of radios made by AddRadios.
    int GetChoice(const QButtonGroup* group) const;

protected:
    BOOL OnInitDialog() override;
    // The page's controls go into this layout.
    virtual void BuildControls(QVBoxLayout& layout) = 0;
    // Radios with consecutive ids from firstId; the one of index chosen on.
    QButtonGroup* AddRadios(QVBoxLayout& layout, UINT firstId, const std::vector<QString>& labels,
                            int chosen);
    QLabel* AddText(QVBoxLayout& layout, const QString& text);

    ManualDuplexWizard& m_rWizard;
};

// The printer to set up, from those of the desktop.
class CManualDuplexPage1 : public CManualDuplexBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20252,
        IDC_PRINTERS = 25426,
        IDC_STATUS = 26907,
        IDS_CONFIGURED = 3704,
        IDS_NOT_CONFIGURED = 3705,
    };
    explicit CManualDuplexPage1(ManualDuplexWizard& wizard) : CManualDuplexBase(wizard, IDD) {}

    BOOL OnSetActive() override;
    // The desktop's printers into the list (done shortly after the page
    // opens).
    void FillPrinters();
    int GetSelectedIndex() const { return m_nSelected; }

protected:
    void BuildControls(QVBoxLayout& layout) override;

private:
    void OnSelectionChanged(int row);

    QListWidget* m_pPrinters = nullptr;
    QLabel* m_pStatus = nullptr;
    int m_nSelected = -1;
};

// How the paper goes in: from the bottom or the top, by the long or the
// short edge.
class CManualDuplexPage2 : public CManualDuplexBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20253,
        IDC_BOTTOM = 26245,
        IDC_TOP = 26246,
        IDC_LONG_EDGE = 26247,
        IDC_SHORT_EDGE = 26248,
    };
    explicit CManualDuplexPage2(ManualDuplexWizard& wizard) : CManualDuplexBase(wizard, IDD) {}
    BOOL OnSetActive() override;
    int GetFeed() const { return GetChoice(m_pFeed); }
    int GetEdge() const { return GetChoice(m_pEdge); }

protected:
    void BuildControls(QVBoxLayout& layout) override;

private:
    QButtonGroup* m_pFeed = nullptr;
    QButtonGroup* m_pEdge = nullptr;
};

// The first test page is printed: which side came out up.
class CManualDuplexPage3 : public CManualDuplexBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20254,
        IDC_SIDE_UP = 26245,
        IDC_SIDE_DOWN = 26246,
    };
    explicit CManualDuplexPage3(ManualDuplexWizard& wizard) : CManualDuplexBase(wizard, IDD) {}
    BOOL OnSetActive() override;
    int GetSide() const { return GetChoice(m_pSide); }

protected:
    void BuildControls(QVBoxLayout& layout) override;

private:
    QButtonGroup* m_pSide = nullptr;
};

// How to put the test page back.
class CManualDuplexPage4 : public CManualDuplexBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20255,
    };
    explicit CManualDuplexPage4(ManualDuplexWizard& wizard) : CManualDuplexBase(wizard, IDD) {}
    BOOL OnSetActive() override;

protected:
    void BuildControls(QVBoxLayout& layout) override;
};

// The second test page is printed on the reinserted sheet: one side or
// both, and the number the user reads.
class CManualDuplexPage5 : public CManualDuplexBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20256,
        IDC_ONE_SIDE = 26245,
        IDC_BOTH_SIDES = 26246,
        IDC_CORNER_1 = 26247,
    };
    explicit CManualDuplexPage5(ManualDuplexWizard& wizard) : CManualDuplexBase(wizard, IDD) {}
    BOOL OnSetActive() override;
    int GetCorner() const { return GetChoice(m_pCorner); }

protected:
    void BuildControls(QVBoxLayout& layout) override;

private:
    QButtonGroup* m_pSides = nullptr;
    QButtonGroup* m_pCorner = nullptr;
};

// Done.
class CManualDuplexPage6 : public CManualDuplexBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20257,
    };
    explicit CManualDuplexPage6(ManualDuplexWizard& wizard) : CManualDuplexBase(wizard, IDD) {}
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

protected:
    void BuildControls(QVBoxLayout& layout) override;
};

// Works out how a printer's stack must be turned for manual duplex: two
// test pages and four questions, then the printer's record is stored.
class ManualDuplexWizard : public VUIPropSheet
{
    Q_OBJECT

public:
    static constexpr UINT IDS_CAPTION = 3707;

    // An empty printer name lets the first page choose one.
    explicit ManualDuplexWizard(const CString& printerName, QWidget* parent = nullptr);
    ~ManualDuplexWizard() override;

    INT_PTR DoModal() override;

    const CString& GetPrinterName() const { return m_strPrinter; }
    void SetPrinterName(const CString& name) { m_strPrinter = name; }
    // The answers into the printer's record, which is stored.
    void Finish();

    // The first test page (arrows showing the edge that goes in first) and
    // the second (the numbers 1 to 4 in its corners), as pictures of a page
    // of that size in points at that resolution.
    static QImage DrawFirstTestPage(QSizeF paperPoints, int dpi);
    static QImage DrawSecondTestPage(QSizeF paperPoints, int dpi);
    using TestPage = std::function<QImage(QSizeF paperPoints, int dpi)>;
    // Prints the page as a document named "Test Page" on the printer; a
    // printer that is not on the desktop (or prints to a file) prints none.
    static bool PrintTestPage(const TestPage& page, const CString& printerName);

    CManualDuplexPage1* GetPage1() const { return m_pPage1.get(); }
    CManualDuplexPage2* GetPage2() const { return m_pPage2.get(); }
    CManualDuplexPage3* GetPage3() const { return m_pPage3.get(); }
    CManualDuplexPage5* GetPage5() const { return m_pPage5.get(); }

private:
    CString m_strPrinter;
    std::unique_ptr<CManualDuplexPage1> m_pPage1;
    std::unique_ptr<CManualDuplexPage2> m_pPage2;
    std::unique_ptr<CManualDuplexPage3> m_pPage3;
    std::unique_ptr<CManualDuplexPage4> m_pPage4;
    std::unique_ptr<CManualDuplexPage5> m_pPage5;
    std::unique_ptr<CManualDuplexPage6> m_pPage6;
};

// Runs the wizard for the printer (empty: the user chooses one); true when
// it was finished and the record stored.
bool RunManualDuplexWizard(const CString& printerName, QWidget* parent = nullptr);
