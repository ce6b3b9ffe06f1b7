/*
 * Adds picture, export option and size controls to whatever dialog class is given as Base, and
 * keeps the values behind them. The derived dialog calls AddImageControls while building its
 * layout and ValidatePicture when OK is pressed; the opener then reads the outcome through the
 * getters. The embed choice is held in a static, so it outlasts the dialog, while the size and
 * export settings belong to the instance.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <memory>
#include <utility>

#include "commands/DialogByName.h"
#include "commands/web/IWebExportOptionsDlg.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/navbars/ui/ScriptNavBarPictureChoice.h"

class DornelDoc;

// The picture of an image option, its export settings and its export
// size. Over a dialog it is the value dialog an image row opens; over the
// definition base the image option's definition. The "Embed file in site"
// choice is one for the whole run.
template <class Base> class ScriptNavBarOptionImageDlg : public Base
{
public:
    enum : UINT
    {
        IDC_FILE = 25193,
        IDC_BROWSE = 25183,
        IDC_EMBED = 25187,
        IDC_EXPORT_OPTIONS = 25190,
        IDC_RESIZE = 25198,
        IDC_WIDTH = 25204,
        IDC_HEIGHT = 25208,
        IDS_FILE_MISSING = 2469,
    };
    // Upper limits of the size edits. A larger starting size is clamped when shown, and the
    // clamped figure is what ReadPictureControls later stores.
    static constexpr int kMaxWidth = 1024;
    static constexpr int kMaxHeight = 768;

    // Arguments after height go on to the Base constructor unchanged. The export info is cloned,
    // or created with defaults when null, so edits made here do not touch the caller's object.
    template <class... Args>
    ScriptNavBarOptionImageDlg(DornelDoc* document, VorelGDI::DocResource* picture, const WebExportInfo* info,
                               bool sizeEditable, bool useOriginalSize, int width, int height, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pImageDocument(document), m_pStart(picture),
          m_pInfo(info ? info->Clone() : new WebExportInfo), m_bSizeEditable(sizeEditable),
          m_bUseOriginalSize(useOriginalSize), m_nWidth(width), m_nHeight(height)
    {
        // An existing picture overrides the remembered embed choice with its own state; without a
        // picture the last choice stands.
        if (picture)
            EmbedSetting() = picture->IsEmbedded();
    }

    // The choice shared by every picture dialog of the run.
    static bool& EmbedSetting()
    {
        // Starts as true. It is returned by reference because callers both read it and assign to
        // it.
        static bool embed = true;
        return embed;
    }

    // Null until ValidatePicture has accepted a name, and also after it accepted an empty one. The
    // dialog keeps its own hold on the picture, so take the result before the dialog is destroyed.
    VorelGDI::DocResource* GetResult() const { return m_pResult.get(); }
    const WebExportInfo* GetExportInfo() const { return m_pInfo.get(); }
    bool UsesOriginalSize() const { return m_bUseOriginalSize; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    QComboBox* GetFileCombo() const { return m_pFile; }
    QCheckBox* GetEmbedCheck() const { return m_pEmbed; }
    QCheckBox* GetResizeCheck() const { return m_pResize; }
    QSpinBox* GetWidthEdit() const { return m_pWidth; }
    QSpinBox* GetHeightEdit() const { return m_pHeight; }

    // The picture step of OK: false keeps the dialog open.
    bool ValidatePicture()
    {
        // Must come first, because the name check below uses the embed setting that this refreshes
        // from the check box. The size members are updated even if the name is then refused.
        ReadPictureControls();
        CString name(m_pFile->currentText());
        if (!IsAcceptedNavBarPictureName(name, EmbedSetting(), m_pStart.get())) {
            VUIDlgUtils::InvalidInput(m_pFile, IDS_FILE_MISSING);
            return false;
        }
        if (!name.IsEmpty())
            name = VCFileName::ToUNC(name);
        // Drops the result of an earlier attempt, so an accepted empty name means no picture.
        m_pResult = nullptr;
        if (!name.IsEmpty()) {
            m_pResult = ChooseNavBarPicture(m_pImageDocument, name, EmbedSetting(), m_pStart.get());
            // Uses the same section and key as FillHistory in AddImageControls, so the name is
            // offered the next time such a dialog opens.
            VUIDlgUtils::SaveHistory(name, NavBarPictureHistorySection(), LoadResString(4960),
                                     VUIDlgUtils::kMaxHistory, m_pFile);
        }
        return true;
    }

protected:
    // Creates the controls and loads them from the members. It has to run before ValidatePicture,
    // EnableSize or ReadPictureControls, which use the control pointers without a null check.
    void AddImageControls(QFormLayout& form, bool resizeAlwaysEnabled)
    {
        m_bResizeAlwaysEnabled = resizeAlwaysEnabled;
        // Names each control after its numeric id, so the file box can be found as "25193".
        const auto named = [](auto* control, UINT id) {
            control->setObjectName(QString::number(id));
            return control;
        };
        m_pFile = named(new QComboBox(this), IDC_FILE);
        m_pFile->setEditable(true);
        m_pFile->setMinimumContentsLength(30);
        VUIDlgUtils::FillHistory(m_pFile, NavBarPictureHistorySection(), LoadResString(4960));
        const QString start = m_pStart ? m_pStart->GetFileName().ToQString() : QString();
        const int found = start.isEmpty() ? -1 : m_pFile->findText(start);
        m_pFile->setCurrentIndex(found);
        // Set after the index, because changing the index replaces the edit text. A file name that
        // is not in the history is therefore still shown.
        m_pFile->setEditText(start);
        auto* browse = named(new QPushButton(QStringLiteral("&Browse..."), this), IDC_BROWSE);
        // Keeps Enter in the dialog from pressing Browse instead of the default button.
        browse->setAutoDefault(false);
        auto* file = new QHBoxLayout;
        file->addWidget(m_pFile, 1);
        file->addWidget(browse);
        form.addRow(QStringLiteral("File:"), file);
        m_pEmbed = named(new QCheckBox(QStringLiteral("&Embed file in site"), this), IDC_EMBED);
        m_pEmbed->setChecked(EmbedSetting());
        auto* options = named(new QPushButton(QStringLiteral("E&xport Options..."), this), IDC_EXPORT_OPTIONS);
        options->setAutoDefault(false);
        // The export dialog is looked up by class name at run time; the button is greyed when no
        // such class is registered.
        options->setEnabled(CRuntimeClass::FromName("WebExportOptionsRequest") != nullptr);
        auto* embed = new QHBoxLayout;
        embed->addWidget(m_pEmbed);
        embed->addStretch(1);
        embed->addWidget(options);
        form.addRow(QString(), embed);
        m_pResize = named(new QCheckBox(QStringLiteral("Resize image:"), this), IDC_RESIZE);
        m_pResize->setChecked(!m_bUseOriginalSize);
        m_pWidth = named(new QSpinBox(this), IDC_WIDTH);
        // The range has to precede the value: a new QSpinBox stops at 99, so a width of 300 set
        // first would be cut to 99.
        m_pWidth->setRange(1, kMaxWidth);
        m_pWidth->setValue(m_nWidth);
        m_pHeight = named(new QSpinBox(this), IDC_HEIGHT);
        m_pHeight->setRange(1, kMaxHeight);
        m_pHeight->setValue(m_nHeight);
        auto* size = new QHBoxLayout;
        size->addWidget(m_pResize);
        size->addWidget(new QLabel(QStringLiteral("Width:"), this));
        size->addWidget(m_pWidth);
        size->addWidget(new QLabel(QStringLiteral("Height:"), this));
        size->addWidget(m_pHeight);
        form.addRow(QString(), size);
        QObject::connect(browse, &QPushButton::clicked, this, [this] {
            bool embedChoice = m_pEmbed->isChecked();
            if (BrowseNavBarPicture(*m_pFile, embedChoice, this)) {
                m_pEmbed->setChecked(embedChoice);
                // Needed because setChecked does not emit clicked, so the handler below would not
                // store the browsed choice.
                EmbedSetting() = embedChoice;
            }
        });
        // Stores the choice at once, so it stays changed even if the dialog is then cancelled.
        QObject::connect(m_pEmbed, &QCheckBox::clicked, this, [this] { EmbedSetting() = m_pEmbed->isChecked(); });
        QObject::connect(options, &QPushButton::clicked, this, [this] { OnExportOptions(); });
        QObject::connect(m_pResize, &QCheckBox::clicked, this, [this] { EnableSize(); });
        EnableSize();
    }
    void EnableSize()
    {
        // A disabled resize box also disables both edits, even while it is ticked.
        m_pResize->setEnabled(m_bSizeEditable || m_bResizeAlwaysEnabled);
        const bool size = m_pResize->isEnabled() && m_pResize->isChecked();
        m_pWidth->setEnabled(size);
        m_pHeight->setEnabled(size);
    }
    void ReadPictureControls()
    {
        EmbedSetting() = m_pEmbed->isChecked();
        // Looks only at the tick, not at whether the box is enabled.
        m_bUseOriginalSize = !m_pResize->isChecked();
        m_nWidth = m_pWidth->value();
        m_nHeight = m_pHeight->value();
    }
    // Changes the flag only; call EnableSize afterwards to bring the controls into line.
    void SetSizeEditable(bool editable) { m_bSizeEditable = editable; }
    bool IsSizeEditable() const { return m_bSizeEditable; }

private:
    void OnExportOptions()
    {
        std::unique_ptr<IWebExportOptionsDlg> dialog(
            CreateDialogByName<IWebExportOptionsDlg>("WebExportOptionsRequest"));
        if (!dialog)
            return;
        // Built from the text now in the box, so the options refer to a newly typed file rather
        // than the starting picture.
        const CString name = MakeWebFileName(WebFileNameOptions(), CString(m_pFile->currentText()));
        dialog->EditImageExportOptions(m_pImageDocument, *m_pInfo, name, this);
    }

    DornelDoc* m_pImageDocument;
    Kernel::CPtr<VorelGDI::DocResource> m_pStart;
    Kernel::CPtr<VorelGDI::DocResource> m_pResult;
    std::unique_ptr<WebExportInfo> m_pInfo;
    bool m_bSizeEditable;
    bool m_bUseOriginalSize;
    int m_nWidth;
    int m_nHeight;
    bool m_bResizeAlwaysEnabled = false;
    // The controls are children of the dialog, which deletes them; these pointers only refer to
    // them.
    QComboBox* m_pFile = nullptr;
    QCheckBox* m_pEmbed = nullptr;
    QCheckBox* m_pResize = nullptr;
    QSpinBox* m_pWidth = nullptr;
    QSpinBox* m_pHeight = nullptr;
};
