#include "web/sitemanager/sheets/WebPageBackgroundDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/UpdatePageBkgndCmd.h"
#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/CRGBColour.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/VUIColourButton.h"
#include "platform/ui/VUIHintCtrl.h"
#include "platform/ui/VUIUnitSpinningEdit.h"
#include "ui/FillSwatchFlyout.h"
#include "ui/panels/TessaryLayerList.h"

namespace {

constexpr UINT kFailedToLoad = 2381;

bool HasMaster(Spread* spread)
{
    if (!spread)
        return false;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        if (layer->GetMasterSpreadCount() > 0)
            return true;
    return false;
}

bool SameFile(const CString& a, const CString& b)
{
    const QFileInfo left(a.ToQString());
    const QFileInfo right(b.ToQString());
    if (left.exists() && right.exists())
        return left.canonicalFilePath() == right.canonicalFilePath();
    return left.absoluteFilePath() == right.absoluteFilePath();
}

} // namespace

WebPageBackgroundDlg::WebPageBackgroundDlg(DornelDoc* document, Spread* spread, bool newPage, bool useTemplatePage)
    : CPropertyPage(IDD), m_pDocument(document), m_pSpread(newPage ? nullptr : spread), m_bNewPage(newPage),
      m_bUseTemplatePage(useTemplatePage)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Background");
    WebPageProperties* properties = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    if (properties && properties->GetBackgroundInfo())
        m_pRecord.reset(properties->GetBackgroundInfo()->Clone());
    else
        m_pRecord = std::make_unique<WebBackgroundInfo>();
    if (m_pSpread && !HasMaster(m_pSpread))
        m_bUseScheme = !m_pRecord->GetInUse();
    if (m_pRecord->GetImage())
        m_bEmbed = m_pRecord->GetImage()->IsEmbedded();
}

WebPageBackgroundDlg::~WebPageBackgroundDlg() = default;

BOOL WebPageBackgroundDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* masters = new QGroupBox(QStringLiteral("Master Pages"), this);
    auto* masterRow = new QHBoxLayout(masters);
    m_pList = new TessaryLayerList(this, false, m_bNewPage, masters);
    m_pList->setObjectName(QString::number(IDC_MASTER_LIST));
    masterRow->addWidget(m_pList, 1);
    auto* buttons = new QVBoxLayout;
    const char* texts[] = {"&Add", "&Remove", "&Up", "&Down"};
    const UINT ids[] = {IDC_ADD, IDC_REMOVE, IDC_UP, IDC_DOWN};
    QPushButton** targets[] = {&m_pAdd, &m_pRemove, &m_pUp, &m_pDown};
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
    m_pOnPageLabel = new QLabel(QStringLiteral("On-Page:"), background);
    m_pOnPage = new VUIColourButton(background);
    m_pOnPage->setObjectName(QString::number(IDC_ON_PAGE));
    m_pBackgroundLabel = new QLabel(QStringLiteral("Background:"), background);
    m_pBackground = new VUIColourButton(background);
    m_pBackground->setObjectName(QString::number(IDC_BACKGROUND));
    grid->addWidget(m_pOnPageLabel, 1, 0);
    grid->addWidget(m_pOnPage, 1, 1);
    grid->addWidget(m_pBackgroundLabel, 1, 2);
    grid->addWidget(m_pBackground, 1, 3);
    m_pUseImage = new QCheckBox(QStringLiteral("Use Background Image"), background);
    m_pUseImage->setObjectName(QString::number(IDC_USE_IMAGE));
    grid->addWidget(m_pUseImage, 2, 0, 1, 4);
    m_pImageFile = new QLineEdit(background);
    m_pImageFile->setObjectName(QString::number(IDC_IMAGE_FILE));
    m_pImageFile->setReadOnly(true);
    m_pBrowse = new QPushButton(QStringLiteral("Browse..."), background);
    m_pBrowse->setObjectName(QString::number(IDC_BROWSE));
    grid->addWidget(new QLabel(QStringLiteral("Background:"), background), 3, 0);
    grid->addWidget(m_pImageFile, 3, 1, 1, 2);
    grid->addWidget(m_pBrowse, 3, 3);
    m_pScrolls = new QCheckBox(QStringLiteral("Scrolls with page"), background);
    m_pScrolls->setObjectName(QString::number(IDC_SCROLLS));
    m_pExportOptions = new QPushButton(QStringLiteral("Export Options..."), background);
    m_pExportOptions->setObjectName(QString::number(IDC_EXPORT_OPTIONS));
    grid->addWidget(m_pScrolls, 4, 0, 1, 2);
    grid->addWidget(m_pExportOptions, 4, 3);
    m_pRepeat = new QComboBox(background);
    m_pRepeat->setObjectName(QString::number(IDC_REPEAT));
    m_pRepeat->addItems({QStringLiteral("None"), QStringLiteral("Horizontal"), QStringLiteral("Vertical"),
                         QStringLiteral("Tiled")});
    grid->addWidget(new QLabel(QStringLiteral("Repeat:"), background), 5, 0);
    grid->addWidget(m_pRepeat, 5, 1);
    m_pPosition = new QComboBox(background);
    m_pPosition->setObjectName(QString::number(IDC_POSITION));
    m_pPosition->addItems({QStringLiteral("Top Left"), QStringLiteral("Top Center"), QStringLiteral("Top Right"),
                           QStringLiteral("Center Left"), QStringLiteral("Center Center"),
                           QStringLiteral("Center Right"), QStringLiteral("Bottom Left"),
                           QStringLiteral("Bottom Center"), QStringLiteral("Bottom Right"),
                           QStringLiteral("Custom...")});
    grid->addWidget(new QLabel(QStringLiteral("Position:"), background), 5, 2);
    grid->addWidget(m_pPosition, 5, 3);
    m_pX = new VUIUnitSpinningEdit(background);
    m_pX->setObjectName(QString::number(IDC_X));
    m_pX->SetUnitRange(-72000, 72000, VCUnit::Pixels);
    m_pY = new VUIUnitSpinningEdit(background);
    m_pY->setObjectName(QString::number(IDC_Y));
    m_pY->SetUnitRange(-72000, 72000, VCUnit::Pixels);
    grid->addWidget(new QLabel(QStringLiteral("X:"), background), 6, 0);
    grid->addWidget(m_pX, 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("Y:"), background), 6, 2);
    grid->addWidget(m_pY, 6, 3);
    layout->addWidget(background);
    m_pHint = new VUIHintCtrl(this);
    m_pHint->SetHintText(
        QStringLiteral("Hint\nIf there are master pages below this page, the background will be taken from the lowest master page."));
    layout->addWidget(m_pHint);
    layout->addStretch(1);

    // The master list starts on the page's own stack; a new page starts on
    // the first master page.
    m_pList->Fill(m_pDocument, m_pSpread, m_pDocument && m_pDocument->GetMasterSpreadCount() > 0 ? 0 : -1);

    m_pOnPage->SetFlat(true);
    m_pBackground->SetFlat(true);
    if (m_pRecord->GetUseColour())
        m_pBackground->SetColour(m_pRecord->GetColour());
    else
        m_pBackground->SetColourNone();
    if (m_pRecord->GetUsePageColour())
        m_pOnPage->SetColour(m_pRecord->GetOnPageColour());
    else
        m_pOnPage->SetColourNone();
    if (auto image = m_pRecord->GetImage())
        m_pImageFile->setText(image->GetFileName().ToQString());
    m_pUseImage->setChecked(m_pRecord->GetImage() != nullptr);
    m_pRepeat->setCurrentIndex(std::clamp(m_pRecord->GetRepeat(), 0, 3));
    m_pPosition->setCurrentIndex(std::clamp(m_pRecord->GetPosition(), 0, kCustomPosition));
    m_pX->SetValue(m_pRecord->GetPositionX().GetValue(VCUnit::DocumentUnits));
    m_pY->SetValue(m_pRecord->GetPositionY().GetValue(VCUnit::DocumentUnits));
    m_pScrolls->setChecked(m_pRecord->GetAttachment() == 0);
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
    connect(m_pOnPage, &QAbstractButton::clicked, this, [this] { OnColourButton(m_pOnPage); });
    connect(m_pBackground, &QAbstractButton::clicked, this, [this] { OnColourButton(m_pBackground); });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pUseImage, &QCheckBox::clicked, this, [this](bool on) {
        if (on && m_pImageFile->text().isEmpty()) {
            OnBrowse();
            if (m_pImageFile->text().isEmpty())
                m_pUseImage->setChecked(false);
        }
        UpdateEnabling();
    });
    connect(m_pPosition, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabling(); });
    EnableTooltips(this);
    UpdateEnabling();
    return TRUE;
}

bool WebPageBackgroundDlg::OwnBackgroundInUse() const
{
    return m_pUseScheme->isEnabled() && !m_pUseScheme->isChecked();
}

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
    const bool own = OwnBackgroundInUse();
    m_pOnPageLabel->setEnabled(own);
    m_pOnPage->setEnabled(own);
    m_pBackgroundLabel->setEnabled(own);
    m_pBackground->setEnabled(own);
    m_pUseImage->setEnabled(own);
    const bool image = own && m_pUseImage->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(m_pImageFile), static_cast<QWidget*>(m_pBrowse),
                             static_cast<QWidget*>(m_pScrolls), static_cast<QWidget*>(m_pRepeat),
                             static_cast<QWidget*>(m_pPosition)})
        control->setEnabled(image);
    // The picture's export settings are edited in the web export options
    // sheet, which the program does not have yet.
    m_pExportOptions->setEnabled(false);
    const bool custom = image && m_pPosition->currentIndex() == kCustomPosition;
    m_pX->setEnabled(custom);
    m_pY->setEnabled(custom);
}

void WebPageBackgroundDlg::OnColourButton(VUIColourButton* button)
{
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 0, 1, 0);
    std::unique_ptr<VorelGDI::CRGBColour> current;
    if (!button->IsColourNone())
        current = std::make_unique<VorelGDI::CRGBColour>(button->GetColour(), CString(), 0, 255);
    flyout.Init(1, CRect(0, 0, 136, 136), this, current.get());
    const QPoint corner = button->mapToGlobal(QPoint(0, button->height()));
    flyout.TrackFlyout(corner.x(), corner.y(), this);
    if (const VorelGDI::CColour* chosen = flyout.GetChosenColour())
        button->SetColour(chosen->GetRGB());
    else
        button->SetColourNone();
}

void WebPageBackgroundDlg::OnBrowse()
{
    PictureImportDlg dialog(true, CString(), CString(m_pImageFile->text()), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                            true, 0, CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    dialog.ShowEmbedOption(true, true);
    dialog.SetEmbed(m_bEmbed);
    if (dialog.DoModal() != IDOK)
        return;
    m_bEmbed = dialog.GetEmbed();
    m_pImageFile->setText(dialog.GetPathName().ToQString());
    UpdateEnabling();
}

BOOL WebPageBackgroundDlg::OnApply()
{
    if (!m_pList)
        return TRUE;
    WebBackgroundInfo& record = *m_pRecord;
    record.SetInUse(!m_pUseScheme->isChecked());
    record.SetUseColour(!m_pBackground->IsColourNone());
    record.SetColour(m_pBackground->IsColourNone() ? WebBackgroundInfo::kWhite : m_pBackground->GetColour());
    record.SetUsePageColour(!m_pOnPage->IsColourNone());
    record.SetOnPageColour(m_pOnPage->IsColourNone() ? WebBackgroundInfo::kWhite : m_pOnPage->GetColour());
    record.SetAttachment(m_pScrolls->isChecked() ? 0 : 1);
    record.SetEmbed(m_bEmbed);
    record.SetPosition(m_pPosition->currentIndex());
    record.SetRepeat(m_pRepeat->currentIndex());
    double x = 0;
    double y = 0;
    if (m_pX->GetValue(x))
        record.SetPositionX(VCUnit(x, VCUnit::DocumentUnits));
    if (m_pY->GetValue(y))
        record.SetPositionY(VCUnit(y, VCUnit::DocumentUnits));
    const CString path(m_pImageFile->text());
    if (!m_pUseImage->isChecked()) {
        record.ClearImage();
    } else if (!(record.GetImage() && SameFile(record.GetImage()->GetFileName(), path)) && !path.IsEmpty()) {
        if (!m_bEmbed && !QFileInfo(path.ToQString()).isFile()) {
            QString text = LoadResString(IDS_IMAGE_MISSING).ToQString();
            text.replace(QStringLiteral("%s"), QFileInfo(path.ToQString()).fileName());
            MessageBoxService::ShowText(IDS_IMAGE_MISSING, CString(text), MB_OK | MB_ICONWARNING, this);
            return FALSE;
        }
        // A picture that cannot be read is said so, rather than dropped.
        if (!record.SetImageFile(path, m_pDocument ? m_pDocument->GetResourceManager() : nullptr)) {
            QString text = LoadResString(kFailedToLoad).ToQString();
            text.replace(QStringLiteral("%s"), path.ToQString());
            MessageBoxService::ShowText(kFailedToLoad, CString(text), MB_OK | MB_ICONWARNING, this);
            return FALSE;
        }
    }
    return TRUE;
}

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
    if (!(current ? current : &standard)->IsEqual(*m_pRecord))
        transaction.DoDocumentCmd(new UpdatePageBkgndCmd(*m_pDocument, spread, *m_pRecord));
}
