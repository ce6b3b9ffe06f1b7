/*
 * Edits a private copy of a web background: its colours, image, repeat, position and scrolling.
 * SetBackground clones the caller's record, LoadBackground copies it into the controls, and OnOK
 * writes the controls back to the copy before closing. Browsing only notes a path and two flags;
 * the image itself is set on OK. UpdateEnabling works out which controls are usable from the check
 * box and the position list, and runs after each change to either by the user.
 */
#include "dialogs/WebBackgroundEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/DialogByName.h"
#include "commands/web/IWebExportOptionsDlg.h"
#include "dialogs/PictureImportDlg.h"
#include "model/webinfo/WebPathHelpers.h"
#include "document/DornelDoc.h"
#include "model/settings/WebBackgroundInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CRect.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

constexpr const char* kExportOptionsDialog = "WebExportOptionsRequest";
constexpr UINT kRepeatTexts[] = {6769, 6832, 6979, 6998};
// The position texts have consecutive ids, so entry i loads 7001 + i, and the last of the ten,
// entry 9, loads 7010.
constexpr UINT kFirstPositionText = 7001;
constexpr int kPositionCount = 10;
constexpr UINT IDS_IMPORT_PICTURE = 3417;
constexpr UINT IDS_IMAGE_MISSING = 7105;
constexpr DWORD kWhite = 0xFFFFFF;
constexpr int kFlyoutSize = 136;

} // namespace

// Starts with a default background, so m_pBackground isn't null even if the dialog opens without a
// call to SetBackground.
WebBackgroundEditor::WebBackgroundEditor(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pBackground(std::make_unique<WebBackgroundInfo>())
{
    setObjectName(QStringLiteral("WebBackgroundEditor"));
    setWindowTitle(QStringLiteral("Background"));
}

WebBackgroundEditor::~WebBackgroundEditor() = default;

void WebBackgroundEditor::SetBackground(const WebBackgroundInfo* background)
{
    // A caller always has a background to hand in.
    Q_ASSERT(background);
    if (!background)
        return;
    // A clone, so the edits made here don't write to the caller's object.
    m_pBackground.reset(background->Clone());
    // Before OnInitDialog there are no controls to fill; OnInitDialog calls LoadBackground itself
    // once they exist.
    if (IsInitialised())
        LoadBackground();
}

BOOL WebBackgroundEditor::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    const auto label = [&](const QString& text, UINT id) {
        auto* made = new QLabel(text, this);
        made->setObjectName(QString::number(id));
        return made;
    };
    m_pOnPageColour = new VUIColourButton(this);
    m_pOnPageColour->setObjectName(QString::number(IDC_ON_PAGE_COLOUR));
    grid->addWidget(new QLabel(QStringLiteral("On-Page:"), this), row, 0);
    grid->addWidget(m_pOnPageColour, row++, 1);
    m_pBackgroundColour = new VUIColourButton(this);
    m_pBackgroundColour->setObjectName(QString::number(IDC_BACKGROUND_COLOUR));
    m_pBackgroundLabel = label(QStringLiteral("Background:"), IDC_BACKGROUND_LABEL);
    grid->addWidget(m_pBackgroundLabel, row, 0);
    grid->addWidget(m_pBackgroundColour, row++, 1);
    for (VUIColourButton* button : {m_pBackgroundColour, m_pOnPageColour}) {
        button->SetFlat(true);
        connect(button, &QAbstractButton::clicked, this, [this, button] { PickColour(button); });
    }
    m_pBackgroundColour->SetColour(kWhite);
    m_pOnPageColour->SetColourNone();

    m_pUseImage = new QCheckBox(QStringLiteral("Use Background Image"), this);
    m_pUseImage->setObjectName(QString::number(IDC_USE_IMAGE));
    // Uses clicked, which only the user's action raises, so the setChecked calls in LoadBackground
    // and OnUseImage don't open the picture dialog.
    connect(m_pUseImage, &QCheckBox::clicked, this, &WebBackgroundEditor::OnUseImage);
    grid->addWidget(m_pUseImage, row++, 0, 1, 3);
    m_pPath = new QLineEdit(this);
    m_pPath->setObjectName(QString::number(IDC_PATH));
    // Read-only, so a new path can come only from OnBrowse, which also sets the flags that OnOK
    // needs.
    m_pPath->setReadOnly(true);
    grid->addWidget(m_pPath, row, 0, 1, 2);
    m_pBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    m_pBrowse->setObjectName(QString::number(IDC_BROWSE));
    connect(m_pBrowse, &QPushButton::clicked, this, &WebBackgroundEditor::OnBrowse);
    grid->addWidget(m_pBrowse, row++, 2);
    m_pRepeatLabel = label(QStringLiteral("Repeat:"), IDC_REPEAT_LABEL);
    m_pRepeat = new QComboBox(this);
    m_pRepeat->setObjectName(QString::number(IDC_REPEAT));
    // The index in this list is the repeat value that the background stores, so the order of
    // kRepeatTexts matters.
    for (const UINT text : kRepeatTexts)
        m_pRepeat->addItem(LoadResString(text).ToQString());
    grid->addWidget(m_pRepeatLabel, row, 0);
    grid->addWidget(m_pRepeat, row++, 1, 1, 2);
    m_pScrolls = new QCheckBox(QStringLiteral("Scrolls with page"), this);
    m_pScrolls->setObjectName(QString::number(IDC_SCROLLS));
    grid->addWidget(m_pScrolls, row++, 0, 1, 3);
    m_pPositionLabel = label(QStringLiteral("Position:"), IDC_POSITION_LABEL);
    m_pPosition = new QComboBox(this);
    m_pPosition->setObjectName(QString::number(IDC_POSITION));
    for (int i = 0; i < kPositionCount; ++i)
        m_pPosition->addItem(LoadResString(kFirstPositionText + UINT(i)).ToQString());
    // Connected only after the list is filled. Adding the first item moves the index from -1 to 0,
    // and that signal would run UpdateEnabling before the X and Y edits and the export button have
    // been made.
    connect(m_pPosition, &QComboBox::currentIndexChanged, this, &WebBackgroundEditor::UpdateEnabling);
    grid->addWidget(m_pPositionLabel, row, 0);
    grid->addWidget(m_pPosition, row++, 1, 1, 2);
    m_pXLabel = label(QStringLiteral("X:"), IDC_X_LABEL);
    m_pYLabel = label(QStringLiteral("Y:"), IDC_Y_LABEL);
    m_pX = new VUIUnitSpinningEdit(this);
    m_pY = new VUIUnitSpinningEdit(this);
    for (auto [edit, id] : {std::pair{m_pX, IDC_X}, std::pair{m_pY, IDC_Y}}) {
        edit->Create(this, QRect(), id);
        edit->setObjectName(QString::number(id));
        // Shown in pixels, scale 1.
        edit->SetDisplayUnit(VCUnit(1, VCUnit::Pixels));
        edit->SetValue(0);
    }
    grid->addWidget(m_pXLabel, row, 0);
    grid->addWidget(m_pX, row++, 1);
    grid->addWidget(m_pYLabel, row, 0);
    grid->addWidget(m_pY, row++, 1);
    m_pExportOptions = new QPushButton(QStringLiteral("Export Options..."), this);
    m_pExportOptions->setObjectName(QString::number(IDC_EXPORT_OPTIONS));
    grid->addWidget(m_pExportOptions, row++, 0, 1, 3);
    connect(m_pExportOptions, &QPushButton::clicked, this, &WebBackgroundEditor::OnExportOptions);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);

    m_pScrolls->setChecked(true);
    m_pRepeat->setCurrentIndex(0);
    m_pPosition->setCurrentIndex(0);
    // Comes last because it fills the controls made above and ends in UpdateEnabling, which
    // touches nearly all of them.
    LoadBackground();
    return TRUE;
}

void WebBackgroundEditor::LoadBackground()
{
    const WebBackgroundInfo& background = *m_pBackground;
    // The colour and the flag for using it are stored apart; a cleared flag shows as "none",
    // whatever colour is stored.
    if (background.GetUseColour())
        m_pBackgroundColour->SetColour(background.GetColour());
    else
        m_pBackgroundColour->SetColourNone();
    if (background.GetUsePageColour())
        m_pOnPageColour->SetColour(background.GetOnPageColour());
    else
        m_pOnPageColour->SetColourNone();
    const Kernel::CPtr<VorelGDI::DocResource> image = background.GetImage();
    // The path shown here is the name of an image the background already has. m_bNewPicture isn't
    // set, so OnOK won't try to import it.
    if (image) {
        m_pPath->setText(image->GetFileName().ToQString());
        m_bEmbed = image->IsEmbedded();
    }
    // Clamped so that an out-of-range stored value still selects an entry: with four repeat texts,
    // 7 becomes 3 and -1 becomes 0.
    m_pRepeat->setCurrentIndex(std::clamp(background.GetRepeat(), 0, m_pRepeat->count() - 1));
    m_pPosition->setCurrentIndex(std::clamp(background.GetPosition(), 0, kPositionCount - 1));
    // The edits display pixels, but values go in and out as document units here and in OnOK; both
    // places must use the same unit.
    m_pX->SetValue(background.GetPositionX().GetValue(VCUnit::DocumentUnits));
    m_pY->SetValue(background.GetPositionY().GetValue(VCUnit::DocumentUnits));
    // Attachment 0 means that the image scrolls with the page; OnOK writes 0 or 1 by the same
    // rule.
    m_pScrolls->setChecked(background.GetAttachment() == 0);
    m_pUseImage->setChecked(bool(image));
    UpdateEnabling();
}

void WebBackgroundEditor::UpdateEnabling()
{
    if (!m_pUseImage)
        return;
    const bool image = m_pUseImage->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pPath, m_pBrowse, m_pRepeat, m_pPosition, m_pScrolls,
                                                          m_pBackgroundLabel, m_pRepeatLabel, m_pPositionLabel})
        widget->setEnabled(image);
    // The sheet lives in a windows library above this one.
    m_pExportOptions->setEnabled(image && CRuntimeClass::FromName(kExportOptionsDialog) != nullptr);
    // X and Y are open to editing only for the custom position, and only while an image is in use.
    const bool custom = image && m_pPosition->currentIndex() == kCustomPosition;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pX, m_pY, m_pXLabel, m_pYLabel})
        widget->setEnabled(custom);
}

void WebBackgroundEditor::OnExportOptions()
{
    std::unique_ptr<IWebExportOptionsDlg> dialog(CreateDialogByName<IWebExportOptionsDlg>(kExportOptionsDialog));
    if (!dialog)
        return;
    // The record belongs to the background being edited, which OK hands on.
    const CString name = MakeWebFileName(WebFileNameOptions(), CString(m_pPath->text()));
    dialog->EditImageExportOptions(m_pDocument, m_pBackground->GetExportInfo(), name, this);
}

// Serves both colour buttons. It changes only the button; the background gets the colour in OnOK.
void WebBackgroundEditor::PickColour(VUIColourButton* button)
{
    if (!m_pDocument)
        return;
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 0, 1, 0);
    // Stays null for a button showing "none", so the flyout is given no starting colour.
    std::unique_ptr<VorelGDI::CColour> initial;
    if (!button->IsColourNone())
        initial = std::make_unique<VorelGDI::CRGBColour>(button->GetColour());
    // The flyout's id is read back from the object name, which OnInitDialog set to the control's
    // number. A name that isn't a number would give 0.
    flyout.Init(UINT(button->objectName().toUInt()), CRect(0, 0, kFlyoutSize, kFlyoutSize), this, initial.get());
    // Opens at the button's lower edge, 34 pixels in from its right side: for a button 100 wide, x
    // is 66 from its left.
    const QPoint at = button->mapToGlobal(QPoint(button->width() - 34, button->height()));
    if (!flyout.TrackFlyout(at.x(), at.y(), this))
        return;
    // Reached only when TrackFlyout reports a choice. A null colour is then itself the choice of
    // "none", whereas a flyout that reports none returns above and leaves the button as it was.
    if (const VorelGDI::CColour* chosen = flyout.GetChosenColour())
        button->SetColour(chosen->GetRGB());
    else
        button->SetColourNone();
}

void WebBackgroundEditor::OnBrowse()
{
    PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, true,
                            PictureImportDlg::HideResolution, CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    dialog.SetEmbed(true);
    if (dialog.DoModal() != IDOK)
        return;
    // Tells OnOK that the path names a file to import, not the image already in the background.
    // Cancelling the picture dialog returns before this, so the earlier path and flags stay.
    m_bNewPicture = true;
    m_bEmbed = dialog.GetEmbed();
    m_pPath->setText(dialog.GetPathName().ToQString());
}

void WebBackgroundEditor::OnUseImage()
{
    // Ticking the box with no path asks for a picture at once, and the tick is taken back if none
    // was chosen. Unticking leaves the path in place, so ticking again reuses it without asking.
    if (m_pUseImage->isChecked() && m_pPath->text().isEmpty()) {
        OnBrowse();
        if (m_pPath->text().isEmpty())
            m_pUseImage->setChecked(false);
    }
    UpdateEnabling();
}

// Writes the controls to the copy, settles the image and closes. The plain settings are stored
// before the image is checked, so a missing file leaves them in the copy while the dialog stays
// open; the next OK writes them again.
void WebBackgroundEditor::OnOK()
{
    WebBackgroundInfo& background = *m_pBackground;
    background.SetUseColour(!m_pBackgroundColour->IsColourNone());
    // With "none" the flag above is false and white is stored as a definite colour.
    background.SetColour(m_pBackgroundColour->IsColourNone() ? kWhite : m_pBackgroundColour->GetColour());
    background.SetUsePageColour(!m_pOnPageColour->IsColourNone());
    background.SetOnPageColour(m_pOnPageColour->IsColourNone() ? kWhite : m_pOnPageColour->GetColour());
    double x = 0;
    double y = 0;
    m_pX->GetValue(x);
    m_pY->GetValue(y);
    background.SetPositionX(VCUnit(x, VCUnit::DocumentUnits));
    background.SetPositionY(VCUnit(y, VCUnit::DocumentUnits));
    background.SetAttachment(m_pScrolls->isChecked() ? 0 : 1);
    background.SetEmbed(m_bEmbed);
    background.SetPosition(m_pPosition->currentIndex());
    background.SetRepeat(m_pRepeat->currentIndex());
    const CString path(m_pPath->text());
    // Three cases: a newly browsed picture is set from its file, an unticked box removes the
    // image, and a ticked box without a new picture matches neither branch, so the existing image
    // is kept.
    if (m_pUseImage->isChecked() && !path.IsEmpty() && m_bNewPicture) {
        // Only a picture that isn't to be embedded is checked for existence here.
        if (!m_bEmbed && !VCFileName::Exists(path)) {
            MessageBoxService::ShowText(IDS_IMAGE_MISSING, VCFileName::GetFileTitle(path), MB_OK | MB_ICONWARNING,
                                        this);
            // Returns without EndDialog, so the user can browse for another file or untick the
            // box.
            return;
        }
        background.SetImageFile(path, m_pDocument ? m_pDocument->GetResourceManager() : nullptr);
    } else if (!m_pUseImage->isChecked()) {
        // An empty pointer clears the image, so LoadBackground would then show the box unticked.
        background.SetImage(Kernel::CPtr<VorelGDI::DocResource>());
    }
    EndDialog(IDOK);
}
