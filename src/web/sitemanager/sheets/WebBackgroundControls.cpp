/*
 * Builds the controls for a background and moves their values between a WebBackgroundInfo record
 * and the screen. The owner calls Build first, as the control pointers are null until then, then
 * Load, and Store when the user accepts. In between, the buttons change the controls and the
 * export settings held here, not the record. The signal changed() tells the owner to call
 * UpdateEnabling, which this class does not do by itself. The widgets are made with m_pParent as
 * their parent, and Qt deletes them with it.
 */
#include "web/sitemanager/sheets/WebBackgroundControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>

#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/VUIFittedCombo.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/sitemanager/sheets/SitePathParts.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/publish/WebFileNaming.h"
#include "web/publish/ui/WebObjectPropSheet.h"

namespace {

// Puts the name in place of "%s" in the resource text; the same id also goes to the message box
// service.
void ShowWithName(UINT id, const QString& name, QWidget* parent)
{
    QString text = LoadResString(id).ToQString();
    text.replace(QStringLiteral("%s"), name);
    MessageBoxService::ShowText(id, CString(text), MB_OK | MB_ICONWARNING, parent);
}

} // namespace

WebBackgroundControls::WebBackgroundControls(DornelDoc* document, QWidget* parent)
    : QObject(parent), m_pDocument(document), m_pParent(parent)
{
}

// Defaulted here and not in the header, because unique_ptr needs the full WebExportInfo type to
// delete it and the header just declares it.
WebBackgroundControls::~WebBackgroundControls() = default;

// Takes six rows, row to row + 5, and four columns of the grid. Each control that has an id
// carries it in decimal as its object name, so id 1200 would be found as "1200".
void WebBackgroundControls::Build(QGridLayout* grid, int row, const Ids& ids)
{
    auto named = [](QWidget* control, UINT id) {
        control->setObjectName(QString::number(id));
        return control;
    };
    m_pOnPageLabel = new QLabel(QStringLiteral("On-Page:"), m_pParent);
    m_pOnPage = new VUIColourButton(m_pParent);
    named(m_pOnPage, ids.onPage);
    m_pBackgroundLabel = new QLabel(QStringLiteral("Background:"), m_pParent);
    m_pBackground = new VUIColourButton(m_pParent);
    named(m_pBackground, ids.background);
    grid->addWidget(m_pOnPageLabel, row, 0);
    grid->addWidget(m_pOnPage, row, 1);
    grid->addWidget(m_pBackgroundLabel, row, 2);
    grid->addWidget(m_pBackground, row, 3);
    m_pUseImage = new QCheckBox(QStringLiteral("Use Background Image"), m_pParent);
    named(m_pUseImage, ids.useImage);
    grid->addWidget(m_pUseImage, row + 1, 0, 1, 4);
    m_pImageFile = new QLineEdit(m_pParent);
    named(m_pImageFile, ids.imageFile);
    m_pImageFile->setReadOnly(true);
    m_pBrowse = new QPushButton(QStringLiteral("Browse..."), m_pParent);
    named(m_pBrowse, ids.browse);
    grid->addWidget(new QLabel(QStringLiteral("Background:"), m_pParent), row + 2, 0);
    grid->addWidget(m_pImageFile, row + 2, 1, 1, 2);
    grid->addWidget(m_pBrowse, row + 2, 3);
    m_pScrolls = new QCheckBox(QStringLiteral("Scrolls with page"), m_pParent);
    named(m_pScrolls, ids.scrolls);
    m_pExportOptions = new QPushButton(QStringLiteral("Export Options..."), m_pParent);
    named(m_pExportOptions, ids.exportOptions);
    grid->addWidget(m_pScrolls, row + 3, 0, 1, 2);
    grid->addWidget(m_pExportOptions, row + 3, 3);
    m_pRepeat = new VUIFittedCombo(m_pParent);
    named(m_pRepeat, ids.repeat);
    // The index is stored in the record as it is, so the order of these items is part of the saved
    // data.
    m_pRepeat->addItems({QStringLiteral("None"), QStringLiteral("Horizontal"), QStringLiteral("Vertical"),
                         QStringLiteral("Tiled")});
    grid->addWidget(new QLabel(QStringLiteral("Repeat:"), m_pParent), row + 4, 0);
    grid->addWidget(m_pRepeat, row + 4, 1);
    m_pPosition = new VUIFittedCombo(m_pParent);
    named(m_pPosition, ids.position);
    // Three rows of three, so the index is row * 3 + column: "Center Right" is 1 * 3 + 2 = 5.
    // "Custom..." comes last and must stay at kCustomPosition, 9.
    m_pPosition->addItems({QStringLiteral("Top Left"), QStringLiteral("Top Center"), QStringLiteral("Top Right"),
                           QStringLiteral("Center Left"), QStringLiteral("Center Center"),
                           QStringLiteral("Center Right"), QStringLiteral("Bottom Left"),
                           QStringLiteral("Bottom Center"), QStringLiteral("Bottom Right"),
                           QStringLiteral("Custom...")});
    grid->addWidget(new QLabel(QStringLiteral("Position:"), m_pParent), row + 4, 2);
    grid->addWidget(m_pPosition, row + 4, 3);
    // The custom place in pixels, where the template has its placeholders.
    m_pX = new VUIUnitSpinningEdit(m_pParent);
    named(m_pX, ids.x);
    m_pX->SetUnitRange(-72000, 72000, VCUnit::Pixels);
    m_pY = new VUIUnitSpinningEdit(m_pParent);
    named(m_pY, ids.y);
    m_pY->SetUnitRange(-72000, 72000, VCUnit::Pixels);
    grid->addWidget(new QLabel(QStringLiteral("X:"), m_pParent), row + 5, 0);
    grid->addWidget(m_pX, row + 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("Y:"), m_pParent), row + 5, 2);
    grid->addWidget(m_pY, row + 5, 3);

    // The starting values are set before the connections below, so that they do not send
    // changed().
    m_pOnPage->SetFlat(true);
    m_pBackground->SetFlat(true);
    m_pBackground->SetColour(WebBackgroundInfo::kWhite);
    m_pOnPage->SetColourNone();
    m_pScrolls->setChecked(true);
    connect(m_pOnPage, &QAbstractButton::clicked, this, [this] { OnColourButton(m_pOnPage); });
    connect(m_pBackground, &QAbstractButton::clicked, this, [this] { OnColourButton(m_pBackground); });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pExportOptions, &QPushButton::clicked, this, [this] { OnExportOptions(); });
    // Tied to clicked, which a user's click sends and setChecked does not, so Load can tick the
    // box without opening the file dialog. If the dialog leaves the file name empty, the tick is
    // taken back.
    connect(m_pUseImage, &QCheckBox::clicked, this, [this](bool on) {
        if (on && m_pImageFile->text().isEmpty()) {
            OnBrowse();
            if (m_pImageFile->text().isEmpty())
                m_pUseImage->setChecked(false);
        }
        emit changed();
    });
    connect(m_pUseImage, &QCheckBox::toggled, this, [this] { emit changed(); });
    // The repeat, scrolling, X and Y controls are not connected, as the enabling of the other
    // controls does not depend on them.
    connect(m_pPosition, &QComboBox::currentIndexChanged, this, [this] { emit changed(); });
}

// A colour not in use is shown as the button's no-colour state, which Store turns back into the
// flag. Setting the picture box and the position can send changed() halfway through, while later
// controls still show their old values.
void WebBackgroundControls::Load(const WebBackgroundInfo& record)
{
    if (record.GetUseColour())
        m_pBackground->SetColour(record.GetColour());
    else
        m_pBackground->SetColourNone();
    if (record.GetUsePageColour())
        m_pOnPage->SetColour(record.GetOnPageColour());
    else
        m_pOnPage->SetColourNone();
    auto image = record.GetImage();
    m_pImageFile->setText(image ? image->GetFileName().ToQString() : QString());
    m_bEmbed = image ? image->IsEmbedded() : true;
    m_pUseImage->setChecked(image != nullptr);
    // A copy, so the export options can be edited without touching the record before Store.
    m_pExportInfo = std::make_unique<WebExportInfo>(record.GetExportInfo());
    m_bExportChanged = false;
    // Values out of range go to the nearest end so that an item is selected: a position of 12
    // becomes 9, the custom place.
    m_pRepeat->setCurrentIndex(std::clamp(record.GetRepeat(), 0, 3));
    m_pPosition->setCurrentIndex(std::clamp(record.GetPosition(), 0, kCustomPosition));
    // The edits are limited in pixels but exchange their values in document units, here and in
    // Store alike.
    m_pX->SetValue(record.GetPositionX().GetValue(VCUnit::DocumentUnits));
    m_pY->SetValue(record.GetPositionY().GetValue(VCUnit::DocumentUnits));
    m_pScrolls->setChecked(record.GetAttachment() == 0);
}

// Three levels, each needing the one before: own opens the colours and the picture box, a ticked
// box opens the picture controls, and the custom position opens X and Y. Just the enabling changes
// and the values stay, so switching back brings the earlier choices into reach again.
void WebBackgroundControls::UpdateEnabling(bool own)
{
    m_bOwn = own;
    m_pOnPageLabel->setEnabled(own);
    m_pOnPage->setEnabled(own);
    m_pBackgroundLabel->setEnabled(own);
    m_pBackground->setEnabled(own);
    m_pUseImage->setEnabled(own);
    const bool image = own && m_pUseImage->isChecked();
    // The casts give the braced list one element type, which the loop needs.
    for (QWidget* control : {static_cast<QWidget*>(m_pImageFile), static_cast<QWidget*>(m_pBrowse),
                             static_cast<QWidget*>(m_pScrolls), static_cast<QWidget*>(m_pRepeat),
                             static_cast<QWidget*>(m_pPosition)})
        control->setEnabled(image);
    m_pExportOptions->setEnabled(image);
    const bool custom = image && m_pPosition->currentIndex() == kCustomPosition;
    m_pX->setEnabled(custom);
    m_pY->setEnabled(custom);
}

void WebBackgroundControls::OnColourButton(VUIColourButton* button)
{
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 0, 1, 0);
    // Stays null when the button shows no colour, so the flyout starts without a current one.
    std::unique_ptr<VorelGDI::CRGBColour> current;
    if (!button->IsColourNone())
        current = std::make_unique<VorelGDI::CRGBColour>(button->GetColour(), CString(), 0, 255);
    flyout.Init(1, CRect(0, 0, 136, 136), m_pParent, current.get());
    const QPoint corner = button->mapToGlobal(QPoint(0, button->height()));
    flyout.TrackFlyout(corner.x(), corner.y(), m_pParent);
    if (const VorelGDI::CColour* chosen = flyout.GetChosenColour())
        button->SetColour(chosen->GetRGB());
    else
        button->SetColourNone();
    emit changed();
}

void WebBackgroundControls::OnBrowse()
{
    PictureImportDlg dialog(true, CString(), CString(m_pImageFile->text()), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                            true, 0, CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    dialog.ShowEmbedOption(true, true);
    dialog.SetEmbed(m_bEmbed);
    // Cancel leaves both the file and the embed choice as they were; the picture box's click
    // handler relies on this to see that the name is still empty.
    if (dialog.DoModal() != IDOK)
        return;
    m_bEmbed = dialog.GetEmbed();
    m_pImageFile->setText(dialog.GetPathName().ToQString());
    emit changed();
}

void WebBackgroundControls::OnExportOptions()
{
    // Needed when the options are opened without a Load before.
    if (!m_pExportInfo)
        m_pExportInfo = std::make_unique<WebExportInfo>();
    const CString name = MakeWebFileName(WebFileNamingOptions(m_pDocument), CString(m_pImageFile->text()));
    if (WebObjectPropSheet::EditImageExportOptions(m_pDocument, *m_pExportInfo, name, m_pParent)) {
        m_bExportChanged = true;
        emit changed();
    }
}

// The plain settings are written first and the picture last. After a false return the record
// therefore already has the new colours, position and repeat, and the caller must not take it for
// unchanged.
bool WebBackgroundControls::Store(WebBackgroundInfo& record)
{
    // Replaced just after an accepted edit, and with a new copy, so the one held here stays with
    // the controls.
    if (m_bExportChanged && m_pExportInfo)
        record.SetExportInfo(new WebExportInfo(*m_pExportInfo));
    record.SetUseColour(!m_pBackground->IsColourNone());
    // White fills the colour field when none is chosen; the flag set before it is what Load goes
    // by.
    record.SetColour(m_pBackground->IsColourNone() ? WebBackgroundInfo::kWhite : m_pBackground->GetColour());
    record.SetUsePageColour(!m_pOnPage->IsColourNone());
    record.SetOnPageColour(m_pOnPage->IsColourNone() ? WebBackgroundInfo::kWhite : m_pOnPage->GetColour());
    record.SetAttachment(m_pScrolls->isChecked() ? 0 : 1);
    record.SetEmbed(m_bEmbed);
    record.SetPosition(m_pPosition->currentIndex());
    record.SetRepeat(m_pRepeat->currentIndex());
    double x = 0;
    double y = 0;
    // An edit that yields no value leaves the record's coordinate alone.
    if (m_pX->GetValue(x))
        record.SetPositionX(VCUnit(x, VCUnit::DocumentUnits));
    if (m_pY->GetValue(y))
        record.SetPositionY(VCUnit(y, VCUnit::DocumentUnits));
    const CString path(m_pImageFile->text());
    if (!m_pUseImage->isChecked()) {
        record.ClearImage();
        return true;
    }
    // The same file is not read again, so an embedded picture is kept even when its source file is
    // gone. An empty path with the box ticked also keeps the picture the record has.
    if ((record.GetImage() && IsSameFile(record.GetImage()->GetFileName(), path)) || path.IsEmpty())
        return true;
    // A linked picture must be an existing file, and a folder does not count. An embedded one
    // skips this test and is judged by the load below.
    if (!m_bEmbed && !QFileInfo(path.ToQString()).isFile()) {
        ShowWithName(IDS_IMAGE_MISSING, QFileInfo(path.ToQString()).fileName(), m_pParent);
        return false;
    }
    // A picture that cannot be read is said so, rather than dropped.
    if (!record.SetImageFile(path, m_pDocument ? m_pDocument->GetResourceManager() : nullptr)) {
        ShowWithName(IDS_FAILED_TO_LOAD, path.ToQString(), m_pParent);
        return false;
    }
    return true;
}
