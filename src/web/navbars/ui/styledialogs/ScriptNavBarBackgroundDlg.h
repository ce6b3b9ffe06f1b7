/*
 * Edits a private copy of a background, so that the object handed in is never changed. The
 * constructor fills the copy, AddBackgroundControls shows it, and UpdateValue moves the controls
 * back into it. Colour and export settings are the exception: they go into the copy as soon as
 * their own dialogs are accepted. The controls exist only after AddBackgroundControls, and what
 * needs them must not run earlier.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <memory>
#include <utility>

#include "commands/DialogByName.h"
#include "commands/web/IWebExportOptionsDlg.h"
#include "dialogs/PictureImportDlg.h"
#include "document/DornelDocModelContext.h"
#include "model/IDornelDoc.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/DocResource.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/Types.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/navbars/ui/NavBarBorderControls.h"
#include "web/navbars/values/ScriptNavBarBackground.h"

// A background's colour, picture, repeat, position and attachment, or no
// background. Over a dialog it is the background row's value dialog, over
// the definition base the background option's definition.
template <class Base> class ScriptNavBarBackgroundDlg : public Base
{
public:
    // These numbers double as the controls' object names, which GetBox searches for.
    enum : UINT
    {
        IDC_SET = 25665,
        IDC_COLOUR = 25666,
        IDC_USE_PICTURE = 25669,
        IDC_FILE = 25667,
        IDC_EXPORT_OPTIONS = 25670,
        IDC_BROWSE = 25668,
        IDC_REPEAT = 25671,
        IDC_X = 25673,
        IDC_Y = 25675,
        IDC_ATTACHMENT = 25663,
        IDS_IMPORT_PICTURE = 3417,
    };

    // The trailing arguments go unchanged to the base, which lets the same controls sit on bases
    // with different constructors. A null background means "not set"; the working copy then keeps
    // its default values but still exists.
    template <class... Args>
    ScriptNavBarBackgroundDlg(DornelDoc* document, const ScriptNavBarBackground* background, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pBackgroundDocument(document),
          m_pBackground(std::make_unique<ScriptNavBarBackground>()), m_bSet(background != nullptr)
    {
        if (background)
            m_pBackground->Assign(*background);
    }

    // Ask this before using GetBackground, which returns an object even when no background is set.
    // That object belongs to the dialog, so the pointer ends with it.
    bool IsSet() const { return m_bSet; }
    const ScriptNavBarBackground* GetBackground() const { return m_pBackground.get(); }
    QCheckBox* GetSetCheck() const { return m_pSet; }
    QCheckBox* GetUsePictureCheck() const { return m_pUsePicture; }
    QLineEdit* GetFileEdit() const { return m_pFile; }
    // Finds the combo by object name, so it returns null until AddBackgroundControls has created
    // it.
    QComboBox* GetBox(UINT id) const { return this->template findChild<QComboBox*>(QString::number(id)); }

    void OnColour()
    {
        // Here no colour is a choice too: a transparent background.
        FillSwatchFlyout flyout(m_pBackgroundDocument, 1, 1, 1, 1, 1);
        flyout.Init(IDC_COLOUR, CRect(0, 0, kFlyoutSize, kFlyoutSize), this, m_pBackground->GetColour());
        // The flyout is placed at the button's lower edge, 34 pixels in from its right: for a
        // button 100 wide and 24 high, local point (66, 24).
        const QPoint corner = m_pColour->mapToGlobal(QPoint(m_pColour->width() - 34, m_pColour->height()));
        if (!flyout.TrackFlyout(corner.x(), corner.y(), this))
            return;
        m_pBackground->SetColour(flyout.GetChosenColour());
        ShowNavBarColour(*m_pColour, m_pBackground->GetColour());
    }
    // "Use picture" and "Browse...": the picture file to use.
    void OnPicture()
    {
        // The check box has already toggled when this runs, so checked means a picture is wanted.
        // Browse checks the box itself first and thereby takes the same path.
        if (m_pUsePicture->isChecked()) {
            PictureImportDlg dialog(true, CString(), CString(m_pFile->text()), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                    true, 0, CString(u"Picture Import Type"));
            dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
            dialog.ShowEmbedOption(true, m_bEmbed);
            dialog.SetEmbed(m_bEmbed);
            if (dialog.DoModal() == IDOK) {
                m_pFile->setText(dialog.GetPathName().ToQString());
                m_bEmbed = dialog.GetEmbed();
            } else if (m_pFile->text().isEmpty()) {
                // Cancelling with no earlier file takes the check back, since there is nothing to
                // use; with an earlier file, both name and check stay. setChecked does not emit
                // clicked, so this does not re-enter OnPicture.
                m_pUsePicture->setChecked(false);
            }
        }
        if (!m_pUsePicture->isChecked())
            m_pFile->clear();
        UpdateEnabling();
    }
    // The controls into the working copy; the picture is imported here.
    bool UpdateValue()
    {
        m_bSet = m_pSet->isChecked();
        // Without a background the rest of the working copy is left as it was, and IsSet tells the
        // caller to ignore it.
        if (!m_bSet)
            return true;
        if (m_pUsePicture->isChecked()) {
            CString path(m_pFile->text());
            // Converted before the comparison below, so that the name is compared in its UNC form
            // and an unchanged picture is not imported again.
            if (!path.IsEmpty())
                path = VCFileName::ToUNC(path);
            const VorelGDI::DocResource* current = m_pBackground->GetPicture();
            const bool changed = !current || current->GetFileName() != path;
            IFilterManager* filters = ModelServices::GetFilterManager();
            // An empty, unchanged or nonexistent path, or a missing filter manager, skips the
            // import and keeps the picture the copy already has.
            if (!path.IsEmpty() && changed && QFileInfo(path.ToQString()).isFile() && filters) {
                const Kernel::CPtr<VorelGDI::DocResource> imported = filters->ImportResource(
                    path, m_pBackgroundDocument ? ModelContext(m_pBackgroundDocument)->GetResourceManager() : nullptr, m_bEmbed);
                m_pBackground->SetPicture(imported.get());
            }
        } else {
            m_pBackground->SetPicture(nullptr);
        }
        m_pBackground->SetPosition(ItemPosition(GetBox(IDC_X)->currentIndex()),
                                   ItemPosition(GetBox(IDC_Y)->currentIndex()));
        // A combo with nothing selected reports -1, which is stored as 0.
        m_pBackground->SetRepeat(std::max(0, GetBox(IDC_REPEAT)->currentIndex()));
        m_pBackground->SetAttachment(std::max(0, GetBox(IDC_ATTACHMENT)->currentIndex()));
        return true;
    }

protected:
    void AddBackgroundControls(QFormLayout& form, const QString& setLabel)
    {
        // Every control that GetBox looks up must pass through here to get its name.
        const auto named = [](auto* control, UINT id) {
            control->setObjectName(QString::number(id));
            return control;
        };
        m_pSet = named(new QCheckBox(setLabel, this), IDC_SET);
        m_pSet->setChecked(m_bSet);
        form.addRow(QString(), m_pSet);
        m_pColour = named(new VUIColourButton(this), IDC_COLOUR);
        m_pColour->SetFlat(true);
        ShowNavBarColour(*m_pColour, m_pBackground->GetColour());
        form.addRow(QStringLiteral("Color:"), m_pColour);
        m_pUsePicture = named(new QCheckBox(QStringLiteral("Use picture"), this), IDC_USE_PICTURE);
        const VorelGDI::DocResource* picture = m_pBackground->GetPicture();
        m_pUsePicture->setChecked(picture != nullptr);
        form.addRow(QString(), m_pUsePicture);
        m_pFile = named(new QLineEdit(picture ? picture->GetFileName().ToQString() : QString(), this), IDC_FILE);
        // The name can only change through OnPicture, which keeps it in step with the check box.
        m_pFile->setReadOnly(true);
        m_pBrowse = named(new QPushButton(QStringLiteral("&Browse..."), this), IDC_BROWSE);
        // Push buttons in a dialog are auto-default in Qt; switching this off keeps Enter from
        // opening the file dialog.
        m_pBrowse->setAutoDefault(false);
        // The picture's own export settings, through the sheet of a library
        // above these windows.
        m_pExportOptions = named(new QPushButton(QStringLiteral("E&xport Options..."), this), IDC_EXPORT_OPTIONS);
        m_pExportOptions->setAutoDefault(false);
        QObject::connect(m_pExportOptions, &QPushButton::clicked, this, [this] { OnExportOptions(); });
        auto* file = new QHBoxLayout;
        file->addWidget(m_pFile, 1);
        file->addWidget(m_pBrowse);
        file->addWidget(m_pExportOptions);
        form.addRow(QString(), file);
        // The item index is the stored value for repeat and attachment, so the order of their text
        // tables must not change. Positions go through PositionItem first.
        const auto box = [&](UINT id, const QString& label, auto texts, int item) {
            auto* combo = named(new QComboBox(this), id);
            for (UINT text : texts)
                combo->addItem(LoadResString(text).ToQString());
            combo->setCurrentIndex(item);
            form.addRow(label, combo);
        };
        box(IDC_REPEAT, QStringLiteral("Repeat:"), kRepeatTexts, m_pBackground->GetRepeat());
        box(IDC_X, QStringLiteral("X Position:"), kXTexts, PositionItem(m_pBackground->GetXPosition()));
        box(IDC_Y, QStringLiteral("Y Position:"), kYTexts, PositionItem(m_pBackground->GetYPosition()));
        box(IDC_ATTACHMENT, QStringLiteral("Attachment:"), kAttachmentTexts, m_pBackground->GetAttachment());
        // clicked is emitted for the user's action and not for setChecked, so filling the controls
        // in code does not run these handlers.
        QObject::connect(m_pSet, &QCheckBox::clicked, this, [this] {
            m_bSet = m_pSet->isChecked();
            UpdateEnabling();
        });
        QObject::connect(m_pUsePicture, &QCheckBox::clicked, this, [this] { OnPicture(); });
        QObject::connect(m_pBrowse, &QPushButton::clicked, this, [this] {
            m_pUsePicture->setChecked(true);
            OnPicture();
        });
        QObject::connect(m_pColour, &QAbstractButton::clicked, this, [this] { OnColour(); });
        // Comes last because it touches nearly all the controls created above.
        UpdateEnabling();
    }

private:
    static constexpr std::array<UINT, 4> kRepeatTexts = {3880, 3881, 3882, 3879};
    static constexpr std::array<UINT, 3> kXTexts = {3613, 1460, 5106};
    static constexpr std::array<UINT, 3> kYTexts = {5886, 1460, 1351};
    static constexpr std::array<UINT, 2> kAttachmentTexts = {3878, 3877};
    static constexpr int kFlyoutSize = 136;

    // Positions are percentages and items are indices: 0, 50 and 100 become 0, 1 and 2. Any other
    // position, such as 30, shows as item 0. ItemPosition goes the other way, and there -1 for no
    // selection gives 0.
    static int PositionItem(int position) { return position == 50 ? 1 : position == 100 ? 2 : 0; }
    static int ItemPosition(int item) { return item == 1 ? 50 : item == 2 ? 100 : 0; }

    void OnExportOptions()
    {
        // The dialog is made by its class name, so this code needs only the interface; null means
        // that none could be created.
        std::unique_ptr<IWebExportOptionsDlg> dialog(
            CreateDialogByName<IWebExportOptionsDlg>("WebExportOptionsRequest"));
        if (!dialog)
            return;
        // Edited as a separate copy that starts from the current settings or from defaults. If the
        // dialog is cancelled the copy is simply freed.
        auto settings = std::make_unique<WebExportInfo>();
        if (const WebExportInfo* current = m_pBackground->GetExportInfo())
            *settings = *current;
        const CString name = MakeWebFileName(WebFileNameOptions(), CString(m_pFile->text()));
        // release gives up ownership here, so the settings must not be used after this call.
        if (dialog->EditImageExportOptions(m_pBackgroundDocument, *settings, name, this))
            m_pBackground->SetExportInfo(settings.release(), true);
    }

    void UpdateEnabling()
    {
        // Two levels: colour and "Use picture" need a background, the rest also needs a picture.
        // The export button further needs its dialog class to be registered.
        const bool set = m_pSet->isChecked();
        const bool picture = set && m_pUsePicture->isChecked();
        m_pColour->setEnabled(set);
        m_pUsePicture->setEnabled(set);
        m_pBrowse->setEnabled(picture);
        m_pExportOptions->setEnabled(picture && CRuntimeClass::FromName("WebExportOptionsRequest") != nullptr);
        for (UINT id : {UINT(IDC_REPEAT), UINT(IDC_X), UINT(IDC_Y), UINT(IDC_ATTACHMENT)})
            GetBox(id)->setEnabled(picture);
    }
    DornelDoc* m_pBackgroundDocument;
    std::unique_ptr<ScriptNavBarBackground> m_pBackground;
    bool m_bSet;
    // A newly chosen picture is embedded unless the import dialog says otherwise; the last choice
    // is offered again next time.
    bool m_bEmbed = true;
    QCheckBox* m_pSet = nullptr;
    VUIColourButton* m_pColour = nullptr;
    QCheckBox* m_pUsePicture = nullptr;
    QLineEdit* m_pFile = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QPushButton* m_pExportOptions = nullptr;
};
