#include "web/ecommerce/ui/ECommButtonWizImage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/PictureImportDlg.h"
#include "model/DrawObject.h"
#include "model/pictures/PictureObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ECommBitmapButtonObject.h"
#include "model/forms/WebFormObjectInfo.h"
#include "web/ecommerce/ECommButtonBuilder.h"
#include "web/ecommerce/ECommButtonImageCatalogue.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"
#include "web/ecommerce/ui/ECommImageGridCell.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/objects/RolloverObject.h"

namespace {

const CString kSection(u"Web");
const CString kTextHistory(u"ECommTextHistory%d");
const CString kImageHistory(u"ECommImageHistory%d");
constexpr int kCellWidth = 160;
constexpr int kCellHeight = 60;
constexpr int kBitsPerPixel = 32;

bool FileExists(const CString& name)
{
    return !name.IsEmpty() && QFileInfo(name.ToQString()).isFile();
}

VorelGDI::DocResource* ResourceOf(const DrawObject* object)
{
    const auto* picture = dynamic_cast<const PictureObject*>(object);
    return picture ? picture->GetResource() : nullptr;
}

} // namespace

ECommButtonWizImage::Remembered& ECommButtonWizImage::GetRemembered()
{
    static Remembered remembered;
    return remembered;
}

ECommButtonWizImage::ECommButtonWizImage(ECommButtonWizard& sheet, ECommButtonChoice& choice, UINT templateId)
    : CPropertyPage(templateId), m_Sheet(sheet), m_Choice(choice), m_nKind(GetRemembered().kind)
{
    setObjectName(QStringLiteral("ECommButtonWizImage"));
    setWindowTitle(QStringLiteral("Button Image"));
    const Remembered& remembered = GetRemembered();
    m_Choice.m_nKind = m_nKind;
    m_Choice.m_strPictureName = remembered.pictureName;
    m_Choice.m_strRolloverName.Empty();
    m_Choice.m_strFileName = remembered.fileName;
    m_Choice.m_bEmbed = remembered.embed;
    m_Choice.m_pExistingResource = nullptr;
}

ECommButtonWizImage::~ECommButtonWizImage() = default;

BOOL ECommButtonWizImage::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    auto* kinds = new QButtonGroup(this);
    m_pTextRadio = new QRadioButton(QStringLiteral("Use a standard text button"), this);
    layout->addWidget(m_pTextRadio);
    auto* textRow = new QHBoxLayout;
    m_pTextLabel = new QLabel(QStringLiteral("Text:"), this);
    m_pTextCombo = new QComboBox(this);
    m_pTextCombo->setEditable(true);
    textRow->addWidget(m_pTextLabel);
    textRow->addWidget(m_pTextCombo, 1);
    layout->addLayout(textRow);
    m_pStandardRadio = new QRadioButton(QStringLiteral("Use a standard image"), this);
    layout->addWidget(m_pStandardRadio);
    m_pGrid = new VorelUiGdi::CGridCtrl(this);
    m_pGrid->SetCellWidth(kCellWidth, false);
    m_pGrid->SetCellHeight(kCellHeight, false);
    m_pGrid->setMinimumSize(kCellWidth * kGridCols + 24, kCellHeight * kGridRows + 4);
    layout->addWidget(m_pGrid, 1);
    m_pLoadRadio = new QRadioButton(QStringLiteral("Load an image for the button"), this);
    layout->addWidget(m_pLoadRadio);
    auto* fileRow = new QHBoxLayout;
    m_pFileCombo = new QComboBox(this);
    m_pFileCombo->setEditable(true);
    VUIDlgUtils::FillHistory(m_pFileCombo, kSection, kImageHistory);
    m_pBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    fileRow->addWidget(m_pFileCombo, 1);
    fileRow->addWidget(m_pBrowse);
    layout->addLayout(fileRow);
    m_pSettings = new QGroupBox(QStringLiteral("Image button settings"), this);
    auto* settings = new QVBoxLayout(m_pSettings);
    m_pEmbed = new QCheckBox(QStringLiteral("&Embed image file in site"), m_pSettings);
    settings->addWidget(m_pEmbed);
    layout->addWidget(m_pSettings);
    for (QRadioButton* radio : {m_pTextRadio, m_pStandardRadio, m_pLoadRadio})
        kinds->addButton(radio);
    connect(m_pTextRadio, &QRadioButton::clicked, this, [this] { SetKind(ECommButtonChoice::Text); });
    connect(m_pStandardRadio, &QRadioButton::clicked, this, [this] { SetKind(ECommButtonChoice::StandardPicture); });
    connect(m_pLoadRadio, &QRadioButton::clicked, this, [this] { SetKind(ECommButtonChoice::LoadedPicture); });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    const std::pair<QWidget*, UINT> ids[] = {{m_pTextRadio, IDC_TEXT_RADIO},   {m_pTextCombo, IDC_TEXT},
                                             {m_pStandardRadio, IDC_STANDARD_RADIO}, {m_pGrid, IDC_PICTURES},
                                             {m_pLoadRadio, IDC_LOAD_RADIO},   {m_pFileCombo, IDC_FILE},
                                             {m_pBrowse, IDC_BROWSE},          {m_pEmbed, IDC_EMBED}};
    for (const auto& [control, id] : ids)
        control->setObjectName(QString::number(id));
    m_pFileCombo->setEditText(m_Choice.m_strFileName.ToQString());
    m_pEmbed->setChecked(m_Choice.m_bEmbed);
    return answer;
}

BOOL ECommButtonWizImage::OnSetActive()
{
    if (m_Sheet.HasNoTextButton()) {
        m_pTextRadio->setEnabled(false);
        if (m_nKind == ECommButtonChoice::Text)
            m_nKind = ECommButtonChoice::None;
    } else {
        m_pTextRadio->setEnabled(true);
    }
    const int set = GetImageSet();
    if (set != m_nShownSet)
        ShowSet(set);
    SetKind(m_nKind);
    return TRUE;
}

void ECommButtonWizImage::ShowSet(int set)
{
    m_nShownSet = set;
    const Remembered& remembered = GetRemembered();
    const auto text = remembered.textBySet.find(set);
    const CString buttonText = text != remembered.textBySet.end() ? text->second
                               : !m_Choice.m_strText.IsEmpty() && m_Choice.m_nKind == ECommButtonChoice::Text
                                   ? m_Choice.m_strText
                                   : ECommButtonImageCatalogue::GetDefaultText(set);
    VUIDlgUtils::FillHistory(m_pTextCombo, kSection, kTextHistory);
    m_pTextCombo->setEditText(buttonText.ToQString());

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_pGrid->RemoveAll();
    int chosen = -1;
    for (const ECommButtonImageCatalogue::Entry& entry : ECommButtonImageCatalogue::GetSet(set)) {
        QFile file(ECommButtonImageCatalogue::GetResourcePath(entry.name));
        QImage image;
        if (file.open(QIODevice::ReadOnly))
            image = QImage::fromData(file.readAll());
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap;
        if (!image.isNull())
            bitmap = Kernel::CPtr<VorelGDI::CLtBitmap>(new VorelGDI::CLtBitmap(image, kBitsPerPixel));
        const int index =
            m_pGrid->AddItem(new ECommImageGridCell(m_pGrid, bitmap, entry.name, entry.rolloverName), false);
        if (entry.name == m_Choice.m_strPictureName)
            chosen = index;
    }
    m_pGrid->SetRowsCols(kGridRows, kGridCols);
    m_pGrid->Refresh(true);
    QGuiApplication::restoreOverrideCursor();
    if (chosen >= 0) {
        m_pGrid->SelectItem(chosen);
    } else if (!m_Choice.m_strPictureName.IsEmpty()) {
        // A remembered name that is no picture of the set is a file.
        m_pFileCombo->setEditText(m_Choice.m_strPictureName.ToQString());
        m_nKind = ECommButtonChoice::LoadedPicture;
    }
}

void ECommButtonWizImage::SetKind(int kind)
{
    m_nKind = kind;
    m_pTextRadio->setChecked(kind == ECommButtonChoice::Text);
    m_pStandardRadio->setChecked(kind == ECommButtonChoice::StandardPicture);
    m_pLoadRadio->setChecked(kind == ECommButtonChoice::LoadedPicture);
    if (kind == ECommButtonChoice::None) {
        // No radio ticked: the group would keep the last one otherwise.
        for (QRadioButton* radio : {m_pTextRadio, m_pStandardRadio, m_pLoadRadio}) {
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
    }
    UpdateEnabling();
}

void ECommButtonWizImage::UpdateEnabling()
{
    const bool text = m_nKind == ECommButtonChoice::Text;
    const bool standard = m_nKind == ECommButtonChoice::StandardPicture;
    const bool loaded = m_nKind == ECommButtonChoice::LoadedPicture;
    m_pTextLabel->setEnabled(text);
    m_pTextCombo->setEnabled(text);
    m_pGrid->setEnabled(standard);
    m_pFileCombo->setEnabled(loaded);
    m_pBrowse->setEnabled(loaded);
    m_pSettings->setEnabled(standard || loaded);
    m_pEmbed->setEnabled(standard || loaded);
}

void ECommButtonWizImage::OnBrowse()
{
    PictureImportDlg dialog(true, CString(), CString(m_pFileCombo->currentText()),
                            OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true, PictureImportDlg::HideEmbed,
                            CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(3417));
    if (dialog.DoModal() != IDOK)
        return;
    m_pFileCombo->setEditText(VCFileName::ToUNC(dialog.GetPathName()).ToQString());
}

void ECommButtonWizImage::ApplyFormInfo(DrawObject& object) const
{
    if (m_Sheet.IsFormKind() || m_Sheet.IsDatabaseKind()) {
        ECommButtonBuilder::MarkFormButton(object);
        return;
    }
    // A stand-alone button carries its link, not a form's submission.
    WebFormObjectInfo* tag = object.GetWebFormObjectInfo(true);
    tag->Clear();
    tag->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
}

bool ECommButtonWizImage::ValidateAndStore()
{
    Remembered& remembered = GetRemembered();
    if (m_nKind == ECommButtonChoice::StandardPicture || m_nKind == ECommButtonChoice::LoadedPicture) {
        m_Choice.m_bEmbed = m_pEmbed->isChecked();
        remembered.embed = m_Choice.m_bEmbed;
    }
    switch (m_nKind) {
    case ECommButtonChoice::Text: {
        const CString text(m_pTextCombo->currentText());
        VUIDlgUtils::SaveHistory(text, kSection, kTextHistory, VUIDlgUtils::kMaxHistory, m_pTextCombo);
        m_Choice.m_strText = text;
        remembered.textBySet[m_nShownSet] = text;
        break;
    }
    case ECommButtonChoice::StandardPicture: {
        const std::vector<int> selected = m_pGrid->GetSelectedItems();
        const auto* cell =
            selected.empty() ? nullptr : dynamic_cast<const ECommImageGridCell*>(m_pGrid->CellFromIndex(selected[0]));
        if (!cell) {
            MessageBoxService::Show(IDS_CHOOSE_IMAGE, MB_OK | MB_ICONWARNING, this);
            m_pGrid->setFocus();
            return false;
        }
        m_Choice.m_strPictureName = cell->GetName();
        m_Choice.m_strRolloverName = cell->GetRolloverName();
        remembered.pictureName = cell->GetName();
        break;
    }
    case ECommButtonChoice::LoadedPicture: {
        const CString file = VCFileName::ToUNC(CString(m_pFileCombo->currentText().trimmed()));
        ECommButtonChoice wanted = m_Choice;
        wanted.m_strFileName = file;
        if (!FileExists(file) && !wanted.IsExistingEmbeddedPicture()) {
            VUIDlgUtils::InvalidInput(m_pFileCombo, IDS_FILE_MISSING);
            return false;
        }
        VUIDlgUtils::SaveHistory(file, kSection, kImageHistory, VUIDlgUtils::kMaxHistory, m_pFileCombo);
        m_pFileCombo->setEditText(file.ToQString());
        m_Choice.m_strFileName = file;
        remembered.fileName = file;
        break;
    }
    default:
        MessageBoxService::Show(IDS_CHOOSE_KIND, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    m_Choice.m_nKind = m_nKind;
    remembered.kind = m_nKind;
    return true;
}

DrawObject* ECommButtonWizImage::BuildButton(const DrawObject* old, bool& isFormButton)
{
    CString failed;
    DrawObject* button = ECommButtonBuilder::Build(m_Sheet.GetDocument(), m_Choice, old, isFormButton, failed);
    if (!button) {
        if (!failed.IsEmpty())
            MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, failed, MB_OK | MB_ICONWARNING, this);
        return nullptr;
    }
    ApplyFormInfo(*button);
    return button;
}

void ECommButtonWizImage::LoadFromObject(const DrawObject* object)
{
    m_Choice.m_pExistingResource = nullptr;
    if (const auto* push = dynamic_cast<const WebFormButtonObject*>(object)) {
        m_nKind = ECommButtonChoice::Text;
        m_Choice.m_strText = push->GetButtonLabel();
        GetRemembered().textBySet[GetImageSet()] = push->GetButtonLabel();
    } else if (dynamic_cast<const ECommBitmapButtonObject*>(object) || dynamic_cast<const RolloverObject*>(object)) {
        m_nKind = ECommButtonChoice::StandardPicture;
        const auto* rollover = dynamic_cast<const RolloverObject*>(object);
        const VorelGDI::DocResource* resource =
            rollover ? rollover->GetStateResource(RolloverObject::Normal) : ResourceOf(object);
        m_Choice.m_strPictureName = resource ? QFileInfo(resource->GetFileName().ToQString()).fileName() : QString();
        m_Choice.m_bEmbed = true;
    } else if (VorelGDI::DocResource* resource = ResourceOf(object)) {
        m_nKind = ECommButtonChoice::LoadedPicture;
        m_Choice.m_strFileName = resource->GetFileName();
        m_Choice.m_bEmbed = resource->IsEmbedded();
        m_Choice.m_pExistingResource = resource;
    } else {
        m_nKind = ECommButtonChoice::None;
    }
    m_Choice.m_nKind = m_nKind;
    if (m_pFileCombo) {
        m_pFileCombo->setEditText(m_Choice.m_strFileName.ToQString());
        m_pEmbed->setChecked(m_Choice.m_bEmbed);
    }
    m_nShownSet = -1;
}

void ECommButtonWizImage::LoadFromItem(const ECommObjectVisitor& items)
{
    LoadFromObject(items.GetFormButton().GetDrawObject());
}
