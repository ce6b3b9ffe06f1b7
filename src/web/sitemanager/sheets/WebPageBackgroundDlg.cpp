/*
 * Lets the user edit a page's master stack and its own background, and turns the result into
 * commands. The constructor takes a private copy of the page's record, and OnInitDialog builds the
 * widgets and fills them from that copy. User edits pass through UpdateEnabling, which decides
 * from the master list whether the page's own background counts. OnApply moves the controls into
 * the copy, and Apply then compares it with the target spread and adds steps to the caller's
 * transaction. OnApply therefore has to run before Apply, or the edits are not in the record that
 * Apply compares.
 */
#include "web/sitemanager/sheets/WebPageBackgroundDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/pages/UpdatePageBkgndCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/VUIHintCtrl.h"
#include "ui/panels/TessaryLayerList.h"
#include "web/sitemanager/sheets/WebBackgroundControls.h"

namespace {

// Walks the layers from the first one and stops at the first that carries a master spread. A null
// spread counts as having none.
bool HasMaster(Spread* spread)
{
    if (!spread)
        return false;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        if (layer->GetMasterSpreadCount() > 0)
            return true;
    return false;
}

} // namespace

// A new page drops the spread passed in, so it starts from a default record with the scheme box
// ticked, whatever page was current.
WebPageBackgroundDlg::WebPageBackgroundDlg(DornelDoc* document, Spread* spread, bool newPage, bool useTemplatePage)
    : CPropertyPage(IDD), m_pDocument(document), m_pSpread(newPage ? nullptr : spread), m_bNewPage(newPage),
      m_bUseTemplatePage(useTemplatePage)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Background");
    WebPageProperties* properties = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    // The clone belongs to the sheet, so edits and a later cancel leave the page's own record
    // alone. A page without properties or without a record gets a default one.
    if (properties && properties->GetBackgroundInfo())
        m_pRecord.reset(properties->GetBackgroundInfo()->Clone());
    else
        m_pRecord = std::make_unique<WebBackgroundInfo>();
    // The box shows the reverse of the record's flag: a record in use on a page without masters
    // gives an unticked box. With a master on any layer, the box keeps its initial ticked state.
    if (m_pSpread && !HasMaster(m_pSpread))
        m_bUseScheme = !m_pRecord->GetInUse();
}

WebPageBackgroundDlg::~WebPageBackgroundDlg() = default;

// This getter and the ones after it reach through m_pControls, which exists only once OnInitDialog
// has run.
VUIColourButton* WebPageBackgroundDlg::GetOnPageButton() const { return m_pControls->m_pOnPage; }
VUIColourButton* WebPageBackgroundDlg::GetBackgroundButton() const { return m_pControls->m_pBackground; }
QCheckBox* WebPageBackgroundDlg::GetUseImageBox() const { return m_pControls->m_pUseImage; }
QLineEdit* WebPageBackgroundDlg::GetImageEdit() const { return m_pControls->m_pImageFile; }
QCheckBox* WebPageBackgroundDlg::GetScrollsBox() const { return m_pControls->m_pScrolls; }
QComboBox* WebPageBackgroundDlg::GetRepeatCombo() const { return m_pControls->m_pRepeat; }
QComboBox* WebPageBackgroundDlg::GetPositionCombo() const { return m_pControls->m_pPosition; }
VUIUnitSpinningEdit* WebPageBackgroundDlg::GetXEdit() const { return m_pControls->m_pX; }
VUIUnitSpinningEdit* WebPageBackgroundDlg::GetYEdit() const { return m_pControls->m_pY; }
QPushButton* WebPageBackgroundDlg::GetExportOptionsButton() const { return m_pControls->m_pExportOptions; }

void WebPageBackgroundDlg::SetEmbed(bool embed)
{
    if (m_pControls)
        m_pControls->SetEmbed(embed);
}

// Widgets come first, then their values, then the signal connections, so loading the values does
// not fire the handlers connected here. The single UpdateEnabling call at the end sets the first
// state.
BOOL WebPageBackgroundDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* masters = new QGroupBox(QStringLiteral("Master Pages"), this);
    auto* masterRow = new QHBoxLayout(masters);
    // The list gets this sheet as its owner and reports back through OnLayersChanged and
    // OnListSelectionChanged.
    m_pList = new TessaryLayerList(this, false, m_bNewPage, masters);
    m_pList->setObjectName(QString::number(IDC_MASTER_LIST));
    masterRow->addWidget(m_pList, 1);
    auto* buttons = new QVBoxLayout;
    const char* texts[] = {"&Add", "&Remove", "&Up", "&Down"};
    const UINT ids[] = {IDC_ADD, IDC_REMOVE, IDC_UP, IDC_DOWN};
    QPushButton** targets[] = {&m_pAdd, &m_pRemove, &m_pUp, &m_pDown};
    // The three arrays run in step: entry i gives the caption, the object name and the member that
    // receives the button.
    for (int i = 0; i < 4; ++i) {
        *targets[i] = new QPushButton(QString::fromLatin1(texts[i]), masters);
        (*targets[i])->setObjectName(QString::number(ids[i]));
        buttons->addWidget(*targets[i]);
    }
    buttons->addStretch(1);
    masterRow->addLayout(buttons);
    layout->addWidget(masters);

    auto* background = new QGroupBox(QStringLiteral("Background"), this);
    auto* grid = new QGridLayout(background);
    m_pUseScheme = new QCheckBox(QStringLiteral("Use Color Scheme Designer settings"), background);
    m_pUseScheme->setObjectName(QString::number(IDC_USE_SCHEME));
    grid->addWidget(m_pUseScheme, 0, 0, 1, 4);
    m_pControls = new WebBackgroundControls(m_pDocument, background);
    // Row 0 of the grid is taken by the scheme box, so the shared controls start at row 1. The ids
    // are passed by position, so their order matters.
    m_pControls->Build(grid, 1,
                       {IDC_ON_PAGE, IDC_BACKGROUND, IDC_USE_IMAGE, IDC_IMAGE_FILE, IDC_BROWSE, IDC_SCROLLS,
                        IDC_EXPORT_OPTIONS, IDC_REPEAT, IDC_POSITION, IDC_X, IDC_Y});
    layout->addWidget(background);
    m_pHint = new VUIHintCtrl(this);
    m_pHint->SetHintText(
        QStringLiteral("Hint\nIf there are master pages below this page, the background will be taken from the lowest master page."));
    layout->addWidget(m_pHint);
    layout->addStretch(1);

    // The master list starts on the page's own stack; a new page starts on
    // the first master page.
    m_pList->Fill(m_pDocument, m_pSpread, m_pDocument && m_pDocument->GetMasterSpreadCount() > 0 ? 0 : -1);
    m_pControls->Load(*m_pRecord);
    m_pUseScheme->setChecked(m_bUseScheme);

    connect(m_pAdd, &QPushButton::clicked, this, [this] { m_pList->AddMaster(); UpdateEnabling(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { m_pList->RemoveSelected(); UpdateEnabling(); });
    connect(m_pUp, &QPushButton::clicked, this, [this] { m_pList->MoveUp(); UpdateEnabling(); });
    connect(m_pDown, &QPushButton::clicked, this, [this] { m_pList->MoveDown(); UpdateEnabling(); });
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { UpdateEnabling(); });
    connect(m_pUseScheme, &QCheckBox::toggled, this, [this](bool on) {
        m_bUseScheme = on;
        UpdateEnabling();
    });
    connect(m_pControls, &WebBackgroundControls::changed, this, [this] { UpdateEnabling(); });
    EnableTooltips(this);
    UpdateEnabling();
    return TRUE;
}

// A disabled box means a master supplies the background, so its tick is then ignored.
bool WebPageBackgroundDlg::OwnBackgroundInUse() const
{
    return m_pUseScheme->isEnabled() && !m_pUseScheme->isChecked();
}

// Safe to call before the widgets exist, when it does nothing.
void WebPageBackgroundDlg::UpdateEnabling()
{
    if (!m_pList)
        return;
    const TessaryLayerList::ButtonStates states = m_pList->GetButtonStates();
    m_pList->setEnabled(m_pList->GetDocument() && m_pList->count() > 0);
    m_pAdd->setEnabled(states.canAdd);
    m_pRemove->setEnabled(states.canRemove);
    m_pUp->setEnabled(states.canMoveUp);
    m_pDown->setEnabled(states.canMoveDown);
    // A master below the content gives the page its background.
    m_pUseScheme->setEnabled(m_pList->count() == 0 || !m_pList->HasMasterAtBottom());
    // The scheme box must have its new enabled state by now, because OwnBackgroundInUse reads it.
    m_pControls->UpdateEnabling(OwnBackgroundInUse());
}

BOOL WebPageBackgroundDlg::OnApply()
{
    // A sheet that was never opened has no controls to read, so the record stays as the
    // constructor made it.
    if (!m_pList)
        return TRUE;
    // The tick is stored even while the box is disabled by a master; only the enabling of the
    // controls looks at both.
    m_pRecord->SetInUse(!m_pUseScheme->isChecked());
    return m_pControls->Store(*m_pRecord) ? TRUE : FALSE;
}

// The spread is a parameter because a new page did not exist when the sheet was constructed.
void WebPageBackgroundDlg::Apply(CmdTransaction& transaction, Spread* spread)
{
    if (!spread || !m_pDocument)
        return;
    // The list rebuilds the page's layers only when the user changed it
    // (a new page always takes the list's stack).
    if (m_pList && (m_bMastersChanged || m_bNewPage))
        m_pList->Apply(transaction, spread);
    WebPageProperties* properties = spread->GetPageProperties();
    if (!properties)
        return;
    // A page without a record has the default background: an unchanged
    // default adds nothing, so that OK without changes is no step.
    const WebBackgroundInfo standard;
    const WebBackgroundInfo* current = properties->GetBackgroundInfo();
    // The command is handed the edited record only when it differs from what the page shows now.
    if (!(current ? current : &standard)->IsEqual(*m_pRecord))
        transaction.DoDocumentCmd(new UpdatePageBkgndCmd(*m_pDocument, spread, *m_pRecord));
}
