/*
 * Asks for a source, a scope and the kinds of content, and runs the import from its own OK
 * handler. Settings travel from the registry into m_options and on into the controls, and come
 * back into m_options only on OK; the destructor stores them again. One table ties each kind's
 * check box to its registry value and option flag, so that creating, loading, saving and reading
 * follow the same list. The import runs in a nested modal dialog, whose outcome decides whether
 * this dialog closes or stays open for another try.
 */
#include "import/ui/WebImportHtmlDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/BrowseFromURLDlg.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"

namespace
{
const char16_t* const kSettings = u"Settings";
const char16_t* const kHistorySection = u"Web";
const char16_t* const kHistory = u"ImportHistory%d";
// Turns the document's page size into pixels: a page 600000 units wide gives 800.
constexpr int kUnitsPerPixel = 750;

// One kind of content. The member pointer lets the loops below reach its flag in an Options
// object, so a new kind needs a row in the table, a flag in Options and a bit in Options::Word().
struct Kind
{
    UINT id;
    const char* text;
    const char16_t* setting;
    bool WebImportHtmlProgressDlg::Options::*member;
};

using O = WebImportHtmlProgressDlg::Options;
// The order here is the order of the boxes on the screen. Values are stored under the setting
// names, so renaming one loses what users have saved.
const Kind kKinds[] = {
    {24435, "&Images", u"ImportHtml_Images", &O::images},
    {24436, "&Text", u"ImportHtml_Text", &O::text},
    {24430, "&Sound", u"ImportHtml_Sound", &O::sound},
    {24431, "&Video", u"ImportHtml_Video", &O::video},
    {24423, "&Applets", u"ImportHtml_Applets", &O::applets},
    {24428, "&Meta Tags", u"ImportHtml_Meta", &O::meta},
    {24426, "&Hot Spots", u"ImportHtml_HotSpot", &O::hotSpots},
    {24425, "&Forms", u"ImportHtml_Forms", &O::forms},
    {24427, "&JavaScript", u"ImportHtml_Javascript", &O::javaScript},
    {24424, "Server Side Sc&ript", u"ImportHtml_Comments", &O::serverScript},
    {24429, "&PDF", u"ImportHtml_PDF", &O::pdf},
};
} // namespace

// Builds the widgets without values; OnInitDialog() fills them, so a source, scope, depth or page
// width set between construction and opening is still shown.
WebImportHtmlDlg::WebImportHtmlDlg(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document)
{
    if (const DocModel* model = document ? document->GetDocModel() : nullptr) {
        // The division drops the remainder, and the width is held to 100, the least its spin box
        // takes. Without a document model the defaults of 800 and 600 stay.
        m_nPageWidth = std::max(100, int(model->GetPageSize().cx / kUnitsPerPixel));
        m_nPageHeight = std::max(1, int(model->GetPageSize().cy / kUnitsPerPixel));
    }
    setWindowTitle(tr("Import Web Pages"));
    // Ids serve as object names in decimal; the program's grab report lists only controls whose
    // name reads as a number.
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    auto* sourceLabel = new QLabel(tr("&Web address or file:"), this);
    top->addWidget(sourceLabel, 0, 0, 1, 3);
    m_pSource = new QComboBox(this);
    sourceLabel->setBuddy(m_pSource);
    m_pSource->setEditable(true);
    m_pSource->setObjectName(QString::number(IDC_SOURCE));
    m_pSource->setMinimumWidth(320);
    top->addWidget(m_pSource, 1, 0, 1, 3);
    auto* browse = new QPushButton(tr("Browse..."), this);
    browse->setObjectName(QString::number(IDC_BROWSE));
    auto* browseUrl = new QPushButton(tr("Browse URL..."), this);
    browseUrl->setObjectName(QString::number(IDC_BROWSE_URL));
    top->addWidget(browse, 2, 1);
    top->addWidget(browseUrl, 2, 2);
    m_pSingle = new QRadioButton(tr("Single page"), this);
    m_pSingle->setObjectName(QString::number(IDC_SINGLE));
    m_pSite = new QRadioButton(tr("Site (multiple pages)"), this);
    m_pSite->setObjectName(QString::number(IDC_SITE));
    top->addWidget(m_pSingle, 3, 0);
    top->addWidget(m_pSite, 4, 0);
    m_pDepthLabel = new QLabel(tr("Link &depth:"), this);
    m_pDepthLabel->setObjectName(QString::number(IDC_DEPTH_LABEL));
    m_pDepth = new QSpinBox(this);
    m_pDepth->setObjectName(QString::number(IDC_DEPTH));
    m_pDepth->setRange(1, 9999);
    m_pDepthLabel->setBuddy(m_pDepth);
    top->addWidget(m_pDepthLabel, 4, 1);
    top->addWidget(m_pDepth, 4, 2);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    m_pAdvancedButton = new QPushButton(this);
    m_pAdvancedButton->setObjectName(QString::number(IDC_ADVANCED));
    m_pOk = new QPushButton(tr("Import..."), this);
    m_pOk->setObjectName(QString::number(IDOK));
    m_pOk->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QString::number(IDCANCEL));
    buttons->addWidget(m_pAdvancedButton);
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // A widget of its own, so that one setVisible() call shows or hides all the advanced controls.
    m_pAdvanced = new QWidget(this);
    auto* advanced = new QGridLayout(m_pAdvanced);
    int index = 0;
    // Three boxes to a row: the eleventh has index 10 and lands in row 3, column 1. A twelfth
    // still fits, but a thirteenth would fall on row 4, where the table option sits.
    for (const Kind& kind : kKinds) {
        auto* box = new QCheckBox(tr(kind.text), m_pAdvanced);
        box->setObjectName(QString::number(kind.id));
        advanced->addWidget(box, index / 3, index % 3);
        m_kinds.emplace_back(box, kind.member);
        ++index;
    }
    m_pUseTables = new QCheckBox(tr("Import Using Tables"), m_pAdvanced);
    m_pUseTables->setObjectName(QString::number(IDC_USE_TABLES));
    advanced->addWidget(m_pUseTables, 4, 0, 1, 2);
    advanced->addWidget(new QLabel(tr("Preferred page &width (pixels):"), m_pAdvanced), 5, 0, 1, 2);
    m_pPageWidth = new QSpinBox(m_pAdvanced);
    m_pPageWidth->setObjectName(QString::number(IDC_PAGE_WIDTH));
    m_pPageWidth->setRange(100, 100000);
    advanced->addWidget(m_pPageWidth, 5, 2);
    layout->addWidget(m_pAdvanced);

    connect(m_pSource, &QComboBox::editTextChanged, this, [this] { UpdateOk(); });
    connect(m_pSource, &QComboBox::currentIndexChanged, this, [this] { UpdateOk(); });
    connect(m_pSingle, &QRadioButton::toggled, this, [this] { UpdateDepth(); });
    connect(m_pSite, &QRadioButton::toggled, this, [this] { UpdateDepth(); });
    connect(m_pAdvancedButton, &QPushButton::clicked, this, [this] { SetExpanded(!m_bExpanded); });
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(browseUrl, &QPushButton::clicked, this, [this] { OnBrowseUrl(); });
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

// Runs however the dialog was closed. After Cancel, ticks changed since the last OK are not
// stored, since only ReadControls() copies them into m_options, but the state of the advanced part
// is.
WebImportHtmlDlg::~WebImportHtmlDlg()
{
    WriteSettings();
}

// The flags m_options holds on entry are passed as defaults, so a stored value wins over what the
// caller set.
void WebImportHtmlDlg::ReadSettings()
{
    VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return;
    for (const Kind& kind : kKinds)
        m_options.*kind.member = registry->GetInt(kSettings, kind.setting, m_options.*kind.member ? 1 : 0) != 0;
    // No control shows fileCheck: it is loaded here, handed to the import and written back as it
    // was.
    m_options.fileCheck = registry->GetInt(kSettings, u"ImportHtml_FileCheck", m_options.fileCheck ? 1 : 0) != 0;
    m_options.useTables = registry->GetInt(kSettings, u"ImportHtml_UseTable", m_options.useTables ? 1 : 0) != 0;
    m_bExpanded = registry->GetInt(kSettings, u"ImportHtml_ShowAdvance", 0) != 0;
}

void WebImportHtmlDlg::WriteSettings() const
{
    VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return;
    for (const Kind& kind : kKinds)
        registry->Set(kSettings, kind.setting, m_options.*kind.member ? 1 : 0);
    registry->Set(kSettings, u"ImportHtml_FileCheck", m_options.fileCheck ? 1 : 0);
    registry->Set(kSettings, u"ImportHtml_UseTable", m_options.useTables ? 1 : 0);
    registry->Set(kSettings, u"ImportHtml_ShowAdvance", m_bExpanded ? 1 : 0);
}

BOOL WebImportHtmlDlg::OnInitDialog()
{
    // The history goes in first, so that the text set below, and not a history entry, is what the
    // box ends up showing.
    VUIDlgUtils::FillHistory(m_pSource, CString(kHistorySection), CString(kHistory));
    ReadSettings();
    m_pSource->setEditText(m_strSource.ToQString());
    m_pSingle->setChecked(m_nScope == 0);
    m_pSite->setChecked(m_nScope == 1);
    m_pDepth->setValue(std::clamp(m_nDepth, 1, 9999));
    for (auto& [box, member] : m_kinds)
        box->setChecked(m_options.*member);
    m_pUseTables->setChecked(m_options.useTables);
    m_pPageWidth->setValue(std::max(100, m_nPageWidth));
    // Also gives the button its caption, which the constructor leaves empty.
    SetExpanded(m_bExpanded);
    UpdateDepth();
    UpdateOk();
    return TRUE;
}

void WebImportHtmlDlg::ReadControls()
{
    m_strSource = CString(m_pSource->currentText().trimmed());
    m_nScope = m_pSite->isChecked() ? 1 : 0;
    // The spin box is disabled for a single page, so its value is passed over and m_nDepth keeps
    // what it had.
    if (m_nScope == 1)
        m_nDepth = std::clamp(m_pDepth->value(), 1, 9999);
    for (auto& [box, member] : m_kinds)
        m_options.*member = box->isChecked();
    m_options.useTables = m_pUseTables->isChecked();
    m_nPageWidth = std::max(100, m_pPageWidth->value());
}

void WebImportHtmlDlg::UpdateOk()
{
    // Trims as ReadControls() does, so a source of blanks alone keeps the button disabled.
    m_pOk->setEnabled(!m_pSource->currentText().trimmed().isEmpty());
}

void WebImportHtmlDlg::UpdateDepth()
{
    const bool site = m_pSite->isChecked();
    m_pDepthLabel->setEnabled(site);
    m_pDepth->setEnabled(site);
}

// Keeps the flag, the panel and the caption in step. adjustSize() comes last, since the size it
// fits depends on whether the panel is shown.
void WebImportHtmlDlg::SetExpanded(bool expanded)
{
    m_bExpanded = expanded;
    m_pAdvanced->setVisible(expanded);
    m_pAdvancedButton->setText(expanded ? tr("<< Advanced") : tr("Advanced >>"));
    adjustSize();
}

void WebImportHtmlDlg::OnBrowse()
{
    VCFileDialog dialog(true);
    // This filter joins the patterns of the five below; one added there belongs here too.
    dialog.AddFilter(CString(u"All Web Documents"), CString(u"*.html;*.htm;*.xhtml;*.php;*.asp;*.jsp"));
    dialog.AddFilter(CString(u"Hypertext Markup Language File"), CString(u"*.html;*.htm"));
    dialog.AddFilter(CString(u"Extensible Hypertext Markup Language File"), CString(u"*.xhtml"));
    dialog.AddFilter(CString(u"Hypertext Preprocessor File"), CString(u"*.php"));
    dialog.AddFilter(CString(u"Active Server Page File"), CString(u"*.asp"));
    dialog.AddFilter(CString(u"Java Server Page File"), CString(u"*.jsp"));
    dialog.SetSelectedFilter(0);
    if (dialog.DoModal() != IDOK)
        return;
    m_pSource->setEditText(dialog.GetPathName().ToQString().trimmed());
    UpdateOk();
}

void WebImportHtmlDlg::OnBrowseUrl()
{
    BrowseFromURLDlg dialog(this);
    dialog.SetUrl(CString(m_pSource->currentText()));
    if (dialog.DoModal() != IDOK)
        return;
    m_pSource->setEditText(dialog.GetUrl().ToQString().trimmed());
    UpdateOk();
}

// The base class's OnOK() is reached only at the end, so each early return keeps the dialog open
// with its input intact.
void WebImportHtmlDlg::OnOK()
{
    ReadControls();
    // The table option is no content: ticked alone, it still leads to the warning.
    if (!m_options.AnyContent()) {
        MessageBoxService::Show(IDS_NO_TYPES, MB_OK | MB_ICONWARNING, this);
        return;
    }
    if (m_strSource.IsEmpty())
        return;
    // A source the history already begins with is not added again.
    if (m_pSource->findText(m_strSource.ToQString(), Qt::MatchStartsWith) < 0)
        VUIDlgUtils::SaveHistory(m_strSource, CString(kHistorySection), CString(kHistory));
    // Depth 0 stands for one page: with m_nDepth at 5, a single page passes 0 and a site passes 5.
    const int depth = m_nScope == 1 ? m_nDepth : 0;
    WebImportHtmlProgressDlg progress(m_pDocument, m_strSource, m_nPageWidth, m_nPageHeight, depth, m_options, this);
    progress.DoModal();
    m_bImportCancelled = progress.WasCancelled();
    // Closes after an ignored run, or after one with neither messages nor a cancel. Otherwise the
    // user comes back here and can change the input and start again.
    if (progress.WasIgnored() || (!progress.HasMessages() && !progress.WasCancelled()))
        VCResourceDialog::OnOK();
}
