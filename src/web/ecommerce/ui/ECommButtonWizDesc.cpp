/*
 * Edits the picture and the two descriptions of the sheet's current item. OnSetActive fills the
 * controls from the item's record, and ValidateAndStore reads them back; in between, the three
 * check boxes write their flags to the record at once, while texts and file name wait for
 * ValidateAndStore. The preview follows the file box on text changes and on a timer that runs
 * while the page is active. For database items the check boxes are hidden and the texts are kept
 * HTML-encoded in the record. Last entries are shared by all pages of this class and offered again
 * for new items.
 */
#include "web/ecommerce/ui/ECommButtonWizDesc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "dialogs/PictureImportDlg.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/VUIVCFFPreviewWnd.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"
#include "web/ecommerce/ECommItemDescBuilder.h"
#include "web/ecommerce/ECommItemDescInfo.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"
#include "web/export/HtmlEscape.h"
#include "web/forms/WebFormLayoutMgrBase.h"
#include "web/publish/ui/WebObjectPropSheet.h"

namespace {

const CString kSection(u"Web");
const CString kImageHistory(u"ECommItemImageHistory%d");
// The export format of animated pictures.
const CString kAnimatedExtension(u".gif");

bool FileExists(const CString& name)
{
    // A folder does not count as a file, and an empty name is refused before the disk is asked.
    return !name.IsEmpty() && QFileInfo(name.ToQString()).isFile();
}

CString TextOf(const QPlainTextEdit* edit)
{
    return CString(edit->toPlainText());
}

} // namespace

ECommButtonWizDesc::Remembered& ECommButtonWizDesc::GetRemembered()
{
    // One static instance serves all pages, so an entry outlives the wizard in which it was typed.
    static Remembered remembered;
    return remembered;
}

ECommButtonWizDesc::ECommButtonWizDesc(ECommButtonWizard& sheet, UINT templateId)
    : CPropertyPage(templateId), m_Sheet(sheet)
{
    setObjectName(QStringLiteral("ECommButtonWizDesc"));
    setWindowTitle(QStringLiteral("Item Description"));
    // The preview comes before the enabling, here and elsewhere, because the export button depends
    // on whether a file is previewed.
    connect(&m_Timer, &QTimer::timeout, this, [this] {
        UpdatePreview();
        UpdateEnabling();
    });
}

ECommButtonWizDesc::~ECommButtonWizDesc() = default;

ECommItemDescInfo& ECommButtonWizDesc::Current()
{
    // Looked up on each call, so the result follows the sheet's current item; a reference kept
    // across an item change would still point to the earlier record.
    return GetDescInfo(m_Sheet.GetCurrentItem());
}

BOOL ECommButtonWizDesc::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    m_pAddImage = new QCheckBox(QStringLiteral("Add an image to this form"), this);
    layout->addWidget(m_pAddImage);
    auto* pictureRow = new QHBoxLayout;
    m_pPreviewFrame = new QWidget(this);
    m_pPreviewFrame->setMinimumSize(120, 90);
    m_pPreview = new VUIVCFFPreviewWnd;
    m_pPreview->AttachToControl(m_pPreviewFrame);
    pictureRow->addWidget(m_pPreviewFrame);
    auto* pictureControls = new QVBoxLayout;
    m_pFileCombo = new QComboBox(this);
    m_pFileCombo->setEditable(true);
    VUIDlgUtils::FillHistory(m_pFileCombo, kSection, kImageHistory);
    m_pBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    m_pEmbed = new QCheckBox(QStringLiteral("&Embed file"), this);
    m_pExportOptions = new QPushButton(QStringLiteral("Export Options..."), this);
    pictureControls->addWidget(m_pFileCombo);
    pictureControls->addWidget(m_pBrowse);
    pictureControls->addWidget(m_pEmbed);
    pictureControls->addWidget(m_pExportOptions);
    pictureControls->addStretch(1);
    pictureRow->addLayout(pictureControls, 1);
    layout->addLayout(pictureRow);
    m_pShortCheck = new QCheckBox(QStringLiteral("Include a short description of the item"), this);
    m_pShort = new QPlainTextEdit(this);
    m_pLongCheck = new QCheckBox(QStringLiteral("Include a long description of the item"), this);
    m_pLong = new QPlainTextEdit(this);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pShortCheck, m_pShort, m_pLongCheck, m_pLong})
        layout->addWidget(control);
    const std::pair<QWidget*, UINT> ids[] = {
        {m_pAddImage, IDC_ADD_IMAGE}, {m_pBrowse, IDC_BROWSE},       {m_pPreviewFrame, IDC_PREVIEW},
        {m_pFileCombo, IDC_FILE},     {m_pEmbed, IDC_EMBED},         {m_pExportOptions, IDC_EXPORT_OPTIONS},
        {m_pShortCheck, IDC_SHORT_CHECK}, {m_pShort, IDC_SHORT},     {m_pLongCheck, IDC_LONG_CHECK},
        {m_pLong, IDC_LONG}};
    for (const auto& [control, id] : ids)
        control->setObjectName(QString::number(id));
    // These handlers write to whichever record is current when the box changes. Code that sets the
    // boxes from a record must therefore block their signals, as OnSetActive does.
    connect(m_pAddImage, &QCheckBox::toggled, this, [this](bool on) {
        Current().m_bHasImage = on;
        UpdatePreview();
        UpdateEnabling();
    });
    connect(m_pFileCombo, &QComboBox::currentTextChanged, this, [this] {
        UpdatePreview();
        UpdateEnabling();
    });
    connect(m_pShortCheck, &QCheckBox::toggled, this, [this](bool on) {
        Current().m_bHasShort = on;
        UpdateEnabling();
    });
    connect(m_pLongCheck, &QCheckBox::toggled, this, [this](bool on) {
        Current().m_bHasLong = on;
        UpdateEnabling();
    });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pExportOptions, &QPushButton::clicked, this, [this] { OnExportOptions(); });
    EnableTooltips(this);
    return answer;
}

void ECommButtonWizDesc::LoadFromNameValueList(const NameValueList& record)
{
    Current().LoadFromNameValueList(record);
}

void ECommButtonWizDesc::SaveToNameValueList(NameValueList& record)
{
    Current().SaveToNameValueList(record);
}

void ECommButtonWizDesc::LoadFromItem(int item, const ECommObjectVisitor& items)
{
    if (item < 0 || item >= items.GetItemCount())
        return;
    // Besides filling the record, this call receives the two editable flags, which start as true
    // and are not assigned elsewhere in this class. They later decide whether the text boxes are
    // enabled and stored.
    GetDescInfo(item).LoadFromItem(const_cast<ECommObjectVisitor&>(items).GetItem(item), m_bShortEditable,
                                   m_bLongEditable);
}

BOOL ECommButtonWizDesc::OnSetActive()
{
    CPropertyPage::OnSetActive();
    ECommItemDescInfo& record = Current();
    const bool database = m_Sheet.IsDatabaseItem();
    const bool fresh = m_Sheet.IsCreating() || database;
    const Remembered& remembered = GetRemembered();
    // Without the blockers, setChecked would run the toggled handlers and refresh the page while
    // it is only half filled. The file box is not blocked, so setting its text may already update
    // the preview.
    const QSignalBlocker blockImage(m_pAddImage), blockShort(m_pShortCheck), blockLong(m_pLongCheck);
    // A new item without a picture is offered the last file used, in a box that stays disabled
    // until the picture is switched on. Otherwise the record's own file is shown.
    m_pFileCombo->setEditText((fresh && !record.m_bHasImage ? remembered.imageFile : record.m_strImageFile).ToQString());
    m_pAddImage->setChecked(record.m_bHasImage);
    if (m_Sheet.IsFormKind())
        m_pEmbed->setChecked(record.m_bEmbed);
    // A new or database item without a description gets the last text, which is remembered
    // undecoded and so shown as it is. A stored database text is decoded, so "5 &lt; 6" reads "5 <
    // 6". An existing item whose description is off shows an empty box.
    const auto shown = [&](bool has, const CString& text, const CString& last) {
        if (fresh && !has)
            return last;
        return database ? DecodeHtmlEntities(text) : has ? text : CString();
    };
    m_pShortCheck->setVisible(!database);
    m_pLongCheck->setVisible(!database);
    if (!database) {
        m_pShortCheck->setChecked(record.m_bHasShort);
        m_pLongCheck->setChecked(record.m_bHasLong);
    }
    // In database item mode an item has a description when it has a text.
    const bool hasShort = database ? !record.m_strShortText.IsEmpty() : record.m_bHasShort;
    const bool hasLong = database ? !record.m_strLongText.IsEmpty() : record.m_bHasLong;
    m_pShort->setPlainText(shown(hasShort, record.m_strShortText, remembered.shortText).ToQString());
    m_pLong->setPlainText(shown(hasLong, record.m_strLongText, remembered.longText).ToQString());
    UpdatePreview();
    UpdateEnabling();
    m_Sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    // The timer repeats the load even when the file name has not changed, which gives a file that
    // was absent at first another chance to appear.
    m_Timer.start(kRefreshMs);
    return TRUE;
}

BOOL ECommButtonWizDesc::OnKillActive()
{
    // Stopped here so that a page no longer shown does not go on loading pictures or changing the
    // current record.
    m_Timer.stop();
    return CPropertyPage::OnKillActive();
}

void ECommButtonWizDesc::UpdateEnabling()
{
    const ECommItemDescInfo& record = Current();
    const bool form = m_Sheet.IsFormKind();
    const bool database = m_Sheet.IsDatabaseItem();
    m_pFileCombo->setEnabled(record.m_bHasImage);
    m_pBrowse->setEnabled(record.m_bHasImage);
    m_pPreviewFrame->setEnabled(record.m_bHasImage);
    m_pEmbed->setEnabled(form && record.m_bHasImage);
    // Needs m_strPreviewed to be up to date, so a file name that gave no preview leaves the button
    // disabled.
    m_pExportOptions->setEnabled(form && record.m_bHasImage && !m_strPreviewed.IsEmpty());
    // A database item has no visible check box to switch its text on, so its boxes are open at all
    // times.
    m_pShort->setEnabled(database || (m_bShortEditable && record.m_bHasShort));
    m_pLong->setEnabled(database || (m_bLongEditable && record.m_bHasLong));
}

void ECommButtonWizDesc::UpdatePreview()
{
    // The preview window exists only after OnInitDialog; before that there is nothing to refresh.
    if (!m_pPreview)
        return;
    const CString file(m_pFileCombo->currentText().trimmed());
    // Forgetting the old name now makes the animation test below see a new file, and keeps the old
    // name from surviving when the box is empty.
    if (file != m_strPreviewed)
        m_strPreviewed.Empty();
    if (file.IsEmpty()) {
        m_pPreview->Clear();
        m_bAnimated = false;
        return;
    }
    std::vector<int> delays;
    std::vector<QImage> bitmaps = VUIVCFFPreviewWnd::LoadPreviewBitmaps(file, m_pPreviewFrame->size(), &delays);
    // More than one bitmap means an animation; a single one is shown as a still picture.
    m_bAnimated = bitmaps.size() > 1;
    if (bitmaps.empty()) {
        m_pPreview->Clear();
    } else if (!m_bAnimated) {
        m_pPreview->SetStill(VCFFBitmapPreview(bitmaps.front()));
    } else {
        // The same animation is left alone on a timer refresh; setting it again every five seconds
        // would replace the one that is playing. A still picture is set each time.
        if (!m_pPreview->IsAnimated() || m_strPreviewed != file)
            m_pPreview->SetAnimation(VCFFLTImageListPreview(std::move(bitmaps), std::move(delays)));
        // An animation is published in the animated picture format.
        WebOutputFile& output = Current().GetExportInfo().GetUserOutputFile();
        const QString name = output.GetName().ToQString();
        if (!name.isEmpty()) {
            // Only the part after the last dot is exchanged: "logo.jpg" and "logo" both become
            // "logo.gif", and "a.b.png" becomes "a.b.gif". An empty name stays empty.
            const qsizetype dot = name.lastIndexOf(u'.');
            output.SetName(CString((dot < 0 ? name : name.left(dot)) + kAnimatedExtension.ToQString()));
        }
    }
    // A file that could not be shown is recorded as empty, which is how UpdateEnabling and
    // OnExportOptions learn that there is no usable picture.
    m_strPreviewed = m_pPreview->IsEmpty() ? CString() : file;
}

void ECommButtonWizDesc::OnBrowse()
{
    PictureImportDlg dialog(true, CString(), CString(m_pFileCombo->currentText()),
                            OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true, PictureImportDlg::HideEmbed,
                            CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    if (dialog.DoModal() != IDOK)
        return;
    m_pFileCombo->setEditText(VCFileName::ToUNC(dialog.GetPathName()).ToQString());
    // Called directly because the combo box sends no change signal when the chosen path equals the
    // text already there.
    UpdatePreview();
    UpdateEnabling();
}

void ECommButtonWizDesc::OnExportOptions()
{
    // Refreshed first, so the test below judges the file as it loads now and not as of the last
    // timer tick.
    UpdatePreview();
    if (m_strPreviewed.IsEmpty())
        return;
    // The picture is imported only to be sure it loads; its settings are
    // edited on a copy.
    std::unique_ptr<DrawObject> picture(
        WebFormLayoutMgrBase::CreatePictureObject(m_Sheet.GetDocument(), m_strPreviewed, false, nullptr));
    if (!picture) {
        MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, m_strPreviewed, MB_OK | MB_ICONWARNING, this);
        return;
    }
    WebExportInfo copy(Current().GetExportInfo());
    // The settings go back into the record only when the dialog reports success; otherwise the
    // copy is dropped.
    if (WebObjectPropSheet::EditImageExportOptions(m_Sheet.GetDocument(), copy, m_strPreviewed, this))
        Current().GetExportInfo() = copy;
}

bool ECommButtonWizDesc::ValidateAndStore()
{
    ECommItemDescInfo& record = Current();
    const bool database = m_Sheet.IsDatabaseItem();
    // The flags are stored before the file is checked. When the check fails they are already in
    // the record, while the file name, the texts and the remembered entries are still the old
    // ones.
    record.m_bHasImage = m_pAddImage->isChecked();
    if (m_Sheet.IsFormKind())
        record.m_bEmbed = m_pEmbed->isChecked();
    if (!database) {
        record.m_bHasShort = m_pShortCheck->isChecked();
        record.m_bHasLong = m_pLongCheck->isChecked();
    }
    const CString file(m_pFileCombo->currentText().trimmed());
    if (record.m_bHasImage) {
        // A picture already embedded for this item passes without a file on disk. With the picture
        // switched off nothing is checked, and the record keeps its earlier file name.
        if (!FileExists(file) && !record.IsExistingEmbeddedPicture(file)) {
            VUIDlgUtils::InvalidInput(m_pFileCombo, IDS_FILE_MISSING);
            return false;
        }
        VUIDlgUtils::SaveHistory(file, kSection, kImageHistory, VUIDlgUtils::kMaxHistory, m_pFileCombo);
        record.m_strImageFile = file;
    }
    // The reverse of the decoding in OnSetActive: a database text "5 < 6" is stored as "5 &lt; 6".
    // For other items, a description that is switched off or not editable leaves the record's text
    // unchanged.
    if (database || (m_bShortEditable && record.m_bHasShort))
        record.m_strShortText = database ? EncodeHtmlEntities(TextOf(m_pShort)) : TextOf(m_pShort);
    if (database || (m_bLongEditable && record.m_bHasLong))
        record.m_strLongText = database ? EncodeHtmlEntities(TextOf(m_pLong)) : TextOf(m_pLong);
    // Reached only after the file check has passed. The texts are taken from the boxes unencoded,
    // which is why OnSetActive shows them without decoding.
    if (m_Sheet.IsCreating() || database) {
        Remembered& remembered = GetRemembered();
        remembered.shortText = TextOf(m_pShort);
        remembered.longText = TextOf(m_pLong);
        remembered.imageFile = file;
    }
    return true;
}

void ECommButtonWizDesc::ApplyToForm(int item, ECommVisitorItem& parts, ECommFormLayoutMgr& layout)
{
    CString failed;
    // Uses the record of the item passed in, which need not be the one the page shows, so controls
    // not yet stored by ValidateAndStore have no effect here.
    ECommItemDescBuilder::ApplyToForm(layout, parts, item, GetDescInfo(item), &failed);
    if (!failed.IsEmpty())
        MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, failed, MB_OK | MB_ICONWARNING, this);
}

CString ECommButtonWizDesc::OnGetTooltipText(UINT controlId, QWidget* control)
{
    // A long path does not fit the box.
    if (controlId == IDC_FILE)
        return CString(m_pFileCombo->currentText());
    return VUITooltipHelper::OnGetTooltipText(controlId, control);
}
