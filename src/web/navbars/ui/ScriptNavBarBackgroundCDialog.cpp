/*
 * Edits a private copy of the background given to the constructor, so the caller's value is never
 * written. OnInitDialog builds the controls from the copy. A picked colour goes into the copy at
 * once, while picture, repeat, position and attachment wait in the controls until OnOK calls
 * UpdateValue. Controls are named by their numeric id, which is how GetBox finds the combo boxes
 * again. What is enabled follows from the two check boxes, through UpdateEnabling.
 */
#include "web/navbars/ui/ScriptNavBarBackgroundCDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileName.h"
#include "platform/gdi/CColour.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/VUIColourButton.h"
#include "ui/FillSwatchFlyout.h"
#include "web/navbars/ui/NavBarBorderControls.h"
#include "web/navbars/values/ScriptNavBarBackground.h"

namespace {
// The place of a text here is the repeat value itself: the box index is set from GetRepeat and
// stored by SetRepeat unchanged. Reordering the texts would change the meaning of stored values.
// The attachment texts work the same way.
constexpr std::array<UINT, 4> kRepeatTexts = {3880, 3881, 3882, 3879};
constexpr std::array<UINT, 3> kXTexts = {3613, 1460, 5106};
constexpr std::array<UINT, 3> kYTexts = {5886, 1460, 1351};
constexpr std::array<UINT, 2> kAttachmentTexts = {3878, 3877};
constexpr int kFlyoutSize = 136;

// Turns a position into a box item: 50 gives 1, 100 gives 2 and the rest give 0. A position of 30
// therefore shows as the first item, and UpdateValue stores it as 0.
int PositionItem(int position)
{
    return position == 50 ? 1 : position == 100 ? 2 : 0;
}
// The way back for the three items. An index of -1, a box with no selection, also gives 0.
int ItemPosition(int item)
{
    return item == 1 ? 50 : item == 2 ? 100 : 0;
}
} // namespace

// The working copy exists even when background is null, so GetBackground never returns null and
// IsSet has to tell the two cases apart. The caption is kept as a pointer and read in
// OnInitDialog, so it must live until then.
ScriptNavBarBackgroundCDialog::ScriptNavBarBackgroundCDialog(DornelDoc* document,
                                                             const ScriptNavBarBackground* background,
                                                             const CString* caption, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pCaption(caption),
      m_pBackground(std::make_unique<ScriptNavBarBackground>()), m_bSet(background != nullptr)
{
    if (background)
        m_pBackground->Assign(*background);
}

ScriptNavBarBackgroundCDialog::~ScriptNavBarBackgroundCDialog() = default;

// Finds the box by the object name given in OnInitDialog; before that the answer is null.
QComboBox* ScriptNavBarBackgroundCDialog::GetBox(UINT id) const
{
    return findChild<QComboBox*>(QString::number(id));
}

BOOL ScriptNavBarBackgroundCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Background"));
    const auto named = [](auto* control, UINT id) {
        control->setObjectName(QString::number(id));
        return control;
    };
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pSet = named(new QCheckBox(QStringLiteral("Set background"), this), IDC_SET);
    m_pSet->setChecked(m_bSet);
    form->addRow(QString(), m_pSet);
    m_pColour = named(new VUIColourButton(this), IDC_COLOUR);
    m_pColour->SetFlat(true);
    ShowNavBarColour(*m_pColour, m_pBackground->GetColour());
    form->addRow(QStringLiteral("Color:"), m_pColour);
    m_pUsePicture = named(new QCheckBox(QStringLiteral("Use picture"), this), IDC_USE_PICTURE);
    const VorelGDI::DocResource* picture = m_pBackground->GetPicture();
    m_pUsePicture->setChecked(picture != nullptr);
    form->addRow(QString(), m_pUsePicture);
    m_pFile = named(new QLineEdit(picture ? picture->GetFileName().ToQString() : QString(), this), IDC_FILE);
    m_pFile->setReadOnly(true);
    m_pBrowse = named(new QPushButton(QStringLiteral("&Browse..."), this), IDC_BROWSE);
    // Without this, Enter could press Browse instead of the dialog's default button.
    m_pBrowse->setAutoDefault(false);
    // The picture's own export settings are edited where pictures are
    // published; that sheet is not part of these windows.
    m_pExportOptions = named(new QPushButton(QStringLiteral("E&xport Options..."), this), IDC_EXPORT_OPTIONS);
    m_pExportOptions->setAutoDefault(false);
    auto* file = new QHBoxLayout;
    file->addWidget(m_pFile, 1);
    file->addWidget(m_pBrowse);
    file->addWidget(m_pExportOptions);
    form->addRow(QString(), file);
    const auto box = [&](UINT id, const QString& label, auto texts, int item) {
        auto* combo = named(new QComboBox(this), id);
        for (UINT text : texts)
            combo->addItem(LoadResString(text).ToQString());
        // A value without an item leaves the box with no selection; UpdateValue then reads -1 and
        // stores 0.
        combo->setCurrentIndex(item);
        form->addRow(label, combo);
    };
    box(IDC_REPEAT, QStringLiteral("Repeat:"), kRepeatTexts, m_pBackground->GetRepeat());
    box(IDC_X, QStringLiteral("X Position:"), kXTexts, PositionItem(m_pBackground->GetXPosition()));
    box(IDC_Y, QStringLiteral("Y Position:"), kYTexts, PositionItem(m_pBackground->GetYPosition()));
    box(IDC_ATTACHMENT, QStringLiteral("Attachment:"), kAttachmentTexts, m_pBackground->GetAttachment());
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pSet, &QCheckBox::clicked, this, [this] {
        // The flag follows the click at once, before OK, so IsSet counts only after the dialog was
        // accepted.
        m_bSet = m_pSet->isChecked();
        UpdateEnabling();
    });
    connect(m_pUsePicture, &QCheckBox::clicked, this, &ScriptNavBarBackgroundCDialog::OnPicture);
    connect(m_pBrowse, &QPushButton::clicked, this, [this] {
        // Checking the box from code does not emit clicked, so OnPicture has to be called
        // directly.
        m_pUsePicture->setChecked(true);
        OnPicture();
    });
    connect(m_pColour, &QAbstractButton::clicked, this, &ScriptNavBarBackgroundCDialog::OnColour);
    UpdateEnabling();
    return answer;
}

void ScriptNavBarBackgroundCDialog::UpdateEnabling()
{
    const bool set = m_pSet->isChecked();
    // The picture settings need both checks: clearing "Set background" greys them but leaves "Use
    // picture" ticked, so setting it again brings them back.
    const bool picture = set && m_pUsePicture->isChecked();
    m_pColour->setEnabled(set);
    m_pUsePicture->setEnabled(set);
    m_pBrowse->setEnabled(picture);
    m_pExportOptions->setEnabled(false);
    for (UINT id : {UINT(IDC_REPEAT), UINT(IDC_X), UINT(IDC_Y), UINT(IDC_ATTACHMENT)})
        GetBox(id)->setEnabled(picture);
}

void ScriptNavBarBackgroundCDialog::OnColour()
{
    // Here no colour is a choice too: a transparent background.
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 1, 1, 1);
    flyout.Init(IDC_COLOUR, CRect(0, 0, kFlyoutSize, kFlyoutSize), this, m_pBackground->GetColour());
    // Global position level with the button's lower edge and 34 pixels in from its right: a button
    // 100 wide gives x = 66.
    const QPoint corner = m_pColour->mapToGlobal(QPoint(m_pColour->width() - 34, m_pColour->height()));
    if (!flyout.TrackFlyout(corner.x(), corner.y(), this))
        return;
    m_pBackground->SetColour(flyout.GetChosenColour());
    ShowNavBarColour(*m_pColour, m_pBackground->GetColour());
}

// Serves both ticking and unticking. Ticked, it asks for a file; cancelling keeps a path already
// there, but with no path the tick is taken back. Unticked, it clears the path, while the picture
// in the working copy stays until UpdateValue.
void ScriptNavBarBackgroundCDialog::OnPicture()
{
    if (m_pUsePicture->isChecked()) {
        PictureImportDlg dialog(true, CString(), CString(m_pFile->text()), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true,
                                0, CString(u"Picture Import Type"));
        dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
        dialog.ShowEmbedOption(true, m_bEmbed);
        dialog.SetEmbed(m_bEmbed);
        if (dialog.DoModal() == IDOK) {
            m_pFile->setText(dialog.GetPathName().ToQString());
            m_bEmbed = dialog.GetEmbed();
        } else if (m_pFile->text().isEmpty()) {
            m_pUsePicture->setChecked(false);
        }
    }
    if (!m_pUsePicture->isChecked())
        m_pFile->clear();
    UpdateEnabling();
}

bool ScriptNavBarBackgroundCDialog::UpdateValue()
{
    m_bSet = m_pSet->isChecked();
    // With no background the rest of the working copy stays as it was, so the opener must check
    // IsSet before using it.
    if (!m_bSet)
        return true;
    if (m_pUsePicture->isChecked()) {
        CString path(m_pFile->text());
        if (!path.IsEmpty())
            path = VCFileName::ToUNC(path);
        const VorelGDI::DocResource* current = m_pBackground->GetPicture();
        // The picture is imported again only when the path, after ToUNC, differs from the current
        // picture's file name. An empty path, a path that is no file, or no filter manager leaves
        // the current picture in place.
        const bool changed = !current || current->GetFileName() != path;
        IFilterManager* filters = ModelServices::GetFilterManager();
        if (!path.IsEmpty() && changed && QFileInfo(path.ToQString()).isFile() && filters) {
            const Kernel::CPtr<VorelGDI::DocResource> imported =
                filters->ImportResource(path, m_pDocument ? m_pDocument->GetResourceManager() : nullptr, m_bEmbed);
            m_pBackground->SetPicture(imported.get());
        }
    } else {
        m_pBackground->SetPicture(nullptr);
    }
    m_pBackground->SetPosition(ItemPosition(GetBox(IDC_X)->currentIndex()), ItemPosition(GetBox(IDC_Y)->currentIndex()));
    // An index of -1, for no selection, must not reach the background, so it becomes 0.
    m_pBackground->SetRepeat(std::max(0, GetBox(IDC_REPEAT)->currentIndex()));
    m_pBackground->SetAttachment(std::max(0, GetBox(IDC_ATTACHMENT)->currentIndex()));
    return true;
}

void ScriptNavBarBackgroundCDialog::OnOK()
{
    if (UpdateValue())
        VCResourceDialog::OnOK();
}
