/*
 * Lets the user choose the left and right picture of a sliding-doors button, their export settings
 * and a text height, on top of whichever window class is given as Base. The constructor copies the
 * starting values into one state record per side, and AddDoorControls builds the controls from
 * them. Browsing, export options and OK first read the controls back into those records.
 * ValidatePictures then loads both pictures and checks them against each other, and the getters
 * hand over the outcome. The controls must therefore exist before validation, and the results
 * count only after it has returned true.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include <array>
#include <memory>
#include <utility>

#include "commands/DialogByName.h"
#include "commands/web/IWebExportOptionsDlg.h"
#include "model/resources/ResourceHelpers.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/StringFormat.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "web/navbars/ui/ScriptNavBarPictureChoice.h"

class DornelDoc;

// The two pictures of a sliding-doors button (the wide left one and the
// narrow right one, of one height), their export settings and the text
// height. Over a dialog it is the value dialog a sliding-doors row opens;
// over the definition base the option's definition. The two "Embed file
// in site" choices are ones for the whole run.
template <class Base> class ScriptNavBarOptionSlidingDoorsDlg : public Base
{
public:
    // The IDC values become the decimal object names of the controls, and the IDS values are
    // resource string ids for messages and history lists.
    enum : UINT
    {
        IDC_LEFT_FILE = 25194,
        IDC_RIGHT_FILE = 25195,
        IDC_LEFT_BROWSE = 25184,
        IDC_RIGHT_BROWSE = 25185,
        IDC_LEFT_EMBED = 25188,
        IDC_RIGHT_EMBED = 25189,
        IDC_LEFT_EXPORT = 25191,
        IDC_RIGHT_EXPORT = 25192,
        IDC_TEXT_HEIGHT = 25745,
        IDS_FILE_MISSING = 2469,
        IDS_CANNOT_OPEN = 1438,
        IDS_HEIGHTS_DIFFER = 5382,
        IDS_LEFT_NARROW = 5383,
        IDS_BOTH_NEEDED = 5384,
        IDS_TEXT_HEIGHT = 5385,
        IDS_LEFT_HISTORY = 4961,
        IDS_RIGHT_HISTORY = 4962,
    };
    // Picture sizes and the text height are both converted with this factor, so they can be
    // compared in whole pixels.
    static constexpr int kUnitsPerPixel = 750;
    enum Side
    {
        Left = 0,
        Right = 1
    };

    // Everything after the text height is forwarded to Base, which lets one class serve bases with
    // different constructor arguments.
    template <class... Args>
    ScriptNavBarOptionSlidingDoorsDlg(DornelDoc* document, VorelGDI::DocResource* left, const WebExportInfo* leftInfo,
                                      VorelGDI::DocResource* right, const WebExportInfo* rightInfo, int textHeight,
                                      Args&&... args)
        : Base(std::forward<Args>(args)...), m_pDoorsDocument(document), m_nTextHeight(textHeight)
    {
        const std::array<std::pair<VorelGDI::DocResource*, const WebExportInfo*>, 2> given = {
            {{left, leftInfo}, {right, rightInfo}}};
        for (size_t i = 0; i < 2; ++i) {
            SideState& side = m_Sides[i];
            side.start = given[i].first;
            // The export settings are cloned, so edits stay inside this dialog until the opener
            // reads them. A missing one is replaced by a default object; OnExportOptions
            // dereferences the pointer without a test and depends on that.
            side.info.reset(given[i].second ? given[i].second->Clone() : new WebExportInfo);
            side.name = side.start ? side.start->GetFileName() : CString();
            // A side that starts with a picture sets the shared choice from it. A side without one
            // leaves the choice as the last dialog left it.
            if (side.start)
                EmbedSetting(int(i)) = side.start->IsEmbedded();
        }
    }

    // The choices shared by every sliding-doors dialog of the run.
    static bool& EmbedSetting(int side)
    {
        // The array is a static inside a class template, so each Base has its own pair. Both sides
        // start as embedded.
        static std::array<bool, 2> embed = {true, true};
        return embed[size_t(side)];
    }

    // Null until ValidatePictures has loaded the side. The dialog's record holds the picture, and
    // the caller gets a plain pointer.
    VorelGDI::DocResource* GetResult(int side) const { return m_Sides[size_t(side)].result.get(); }
    const WebExportInfo* GetExportInfo(int side) const { return m_Sides[size_t(side)].info.get(); }
    // In pixels. This is still the value given to the constructor if the box was left blank.
    int GetTextHeight() const { return m_nTextHeight; }
    QComboBox* GetFileCombo(int side) const { return m_Sides[size_t(side)].combo; }
    QCheckBox* GetEmbedCheck(int side) const { return m_Sides[size_t(side)].embed; }
    VUIUnitCombo* GetTextHeightBox() const { return m_pTextHeight; }

    // The picture step of OK: false keeps the dialog open.
    bool ValidatePictures()
    {
        // The checks run from cheap to costly: names first, then loading, then the comparisons
        // that need both loaded pictures.
        ReadDoorControls();
        for (int i = 0; i < 2; ++i) {
            SideState& side = m_Sides[size_t(i)];
            if (!IsAcceptedNavBarPictureName(side.name, EmbedSetting(i), side.start.get())) {
                VUIDlgUtils::InvalidInput(side.combo, IDS_FILE_MISSING);
                return false;
            }
        }
        for (SideState& side : m_Sides)
            if (!side.name.IsEmpty())
                side.name = VCFileName::ToUNC(side.name);
        // An empty name on either side is refused, and the focus goes to the left side if both are
        // empty.
        if (m_Sides[0].name.IsEmpty() || m_Sides[1].name.IsEmpty()) {
            VUIDlgUtils::InvalidInput(m_Sides[0].name.IsEmpty() ? m_Sides[0].combo : m_Sides[1].combo,
                                      IDS_BOTH_NEEDED);
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            SideState& side = m_Sides[size_t(i)];
            // The result is stored at once, so it can be set even though a later check returns
            // false.
            side.result = ChooseNavBarPicture(m_pDoorsDocument, side.name, EmbedSetting(i), side.start.get());
            if (!side.result) {
                CString text;
                text.Format(LoadResString(IDS_CANNOT_OPEN), side.name);
                Refuse(text, side.combo);
                return false;
            }
            // The name is remembered as soon as its picture opens, so a left file stays in the
            // history even if the right one then fails.
            VUIDlgUtils::SaveHistory(side.name, NavBarPictureHistorySection(),
                                     LoadResString(i == Left ? IDS_LEFT_HISTORY : IDS_RIGHT_HISTORY),
                                     VUIDlgUtils::kMaxHistory, side.combo);
        }
        const CSize left = PixelSize(m_Sides[0].result.get());
        const CSize right = PixelSize(m_Sides[1].result.get());
        if (left.cy != right.cy) {
            CString text;
            text.Format(LoadResString(IDS_HEIGHTS_DIFFER), int(left.cy), int(right.cy));
            Refuse(text, m_Sides[0].combo);
            return false;
        }
        // Equal widths warn as well: 20 against 20 asks, 21 against 20 does not. This is only a
        // warning, and OK carries on with the remaining check.
        if (right.cx >= left.cx) {
            CString text;
            text.Format(LoadResString(IDS_LEFT_NARROW), int(left.cx), int(right.cx));
            if (MessageBoxService::ShowText(0, text, MB_ICONWARNING | MB_OKCANCEL, this) != IDOK)
                return false;
            m_Sides[0].combo->setFocus();
        }
        // A blank box skips the check and keeps the earlier height.
        if (!m_pTextHeight->currentText().trimmed().isEmpty()) {
            double units = 0;
            // The fraction is cut off: 5625 units are 7.5 pixels and count as 7. An unreadable
            // value becomes 0 and is refused by the next test.
            const int height = m_pTextHeight->GetValue(units) ? static_cast<int>(units / kUnitsPerPixel) : 0;
            // Both pictures have the same height by now, so testing the right one is enough. With
            // 24 pixel pictures, 24 passes and 25 is refused.
            if (height < 1 || height > right.cy) {
                CString text;
                text.Format(LoadResString(IDS_TEXT_HEIGHT), int(right.cy));
                Refuse(text, m_pTextHeight);
                return false;
            }
            m_nTextHeight = height;
        }
        return true;
    }

protected:
    // Has to run before ReadDoorControls or ValidatePictures, which use the combo and check box
    // pointers set here without testing them.
    void AddDoorControls(QFormLayout& form, bool definitionLabels)
    {
        // Returns the control with its own type, so creating, naming and assigning fit in one
        // expression.
        const auto named = [](auto* control, UINT id) {
            control->setObjectName(QString::number(id));
            return control;
        };
        const std::array<std::array<UINT, 5>, 2> ids = {{{IDC_LEFT_FILE, IDC_LEFT_BROWSE, IDC_LEFT_EMBED,
                                                          IDC_LEFT_EXPORT, IDS_LEFT_HISTORY},
                                                         {IDC_RIGHT_FILE, IDC_RIGHT_BROWSE, IDC_RIGHT_EMBED,
                                                          IDC_RIGHT_EXPORT, IDS_RIGHT_HISTORY}}};
        for (int i = 0; i < 2; ++i) {
            SideState& side = m_Sides[size_t(i)];
            side.combo = named(new QComboBox(this), ids[size_t(i)][0]);
            side.combo->setEditable(true);
            side.combo->setMinimumContentsLength(30);
            VUIDlgUtils::FillHistory(side.combo, NavBarPictureHistorySection(), LoadResString(ids[size_t(i)][4]));
            // The side's own file, or the history's most recent one.
            const int found = side.name.IsEmpty() ? 0 : side.combo->findText(side.name.ToQString());
            if (found >= 0 && found < side.combo->count())
                side.combo->setCurrentIndex(found);
            else
                side.combo->setEditText(side.name.ToQString());
            auto* browse = named(new QPushButton(QStringLiteral("&Browse..."), this), ids[size_t(i)][1]);
            // Without this, pressing Enter in a Qt dialog could trigger this button instead of OK.
            browse->setAutoDefault(false);
            side.embed = named(new QCheckBox(QStringLiteral("&Embed file in site"), this), ids[size_t(i)][2]);
            side.embed->setChecked(EmbedSetting(i));
            auto* options = named(new QPushButton(QStringLiteral("E&xport Options..."), this), ids[size_t(i)][3]);
            options->setAutoDefault(false);
            // OnExportOptions creates its dialog by this same class name, so the button is enabled
            // only when the class is registered.
            options->setEnabled(CRuntimeClass::FromName("WebExportOptionsRequest") != nullptr);
            auto* line = new QHBoxLayout;
            line->addWidget(side.combo, 1);
            line->addWidget(browse);
            line->addWidget(side.embed);
            line->addWidget(options);
            form.addRow(definitionLabels ? (i == Left ? QStringLiteral("Left Image:") : QStringLiteral("Right Image:"))
                                         : (i == Left ? QStringLiteral("Left:") : QStringLiteral("Right:")),
                        line);
            QObject::connect(browse, &QPushButton::clicked, this, [this, i] { OnBrowse(i); });
            // The clicked signal comes from the user only; the setChecked call in OnBrowse does
            // not raise it.
            QObject::connect(side.embed, &QCheckBox::clicked, this,
                             [this, i] { EmbedSetting(i) = m_Sides[size_t(i)].embed->isChecked(); });
            QObject::connect(options, &QPushButton::clicked, this, [this, i] { OnExportOptions(i); });
        }
        m_pTextHeight = named(new VUIUnitCombo(this), IDC_TEXT_HEIGHT);
        m_pTextHeight->setEditable(true);
        m_pTextHeight->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(1000 * kUnitsPerPixel, VCUnit::DocumentUnits),
                                  VCUnit(kUnitsPerPixel, VCUnit::DocumentUnits), VCUnit(1, VCUnit::Pixels));
        for (int pixels : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 20, 25, 30, 40, 50})
            m_pTextHeight->AddValue(double(pixels) * kUnitsPerPixel);
        // Pixels become units here and are turned back in ValidatePictures: 12 is shown from 9000
        // units and read as 12 again.
        m_pTextHeight->SetValue(double(m_nTextHeight) * kUnitsPerPixel);
        form.addRow(QStringLiteral("Text Height:"), m_pTextHeight);
    }
    void ReadDoorControls()
    {
        for (int i = 0; i < 2; ++i) {
            SideState& side = m_Sides[size_t(i)];
            side.name = CString(side.combo->currentText());
            EmbedSetting(i) = side.embed->isChecked();
        }
    }

private:
    // The start picture stays untouched beside the result, because both the name check and the
    // loading compare against it.
    struct SideState
    {
        Kernel::CPtr<VorelGDI::DocResource> start;
        Kernel::CPtr<VorelGDI::DocResource> result;
        std::unique_ptr<WebExportInfo> info;
        CString name;
        QComboBox* combo = nullptr;
        QCheckBox* embed = nullptr;
    };

    // The natural size at the picture's own resolution, in pixels.
    static CSize PixelSize(VorelGDI::DocResource* picture)
    {
        CSize size(0, 0);
        GetResourceSize(picture, true, size);
        // Integer division drops partial pixels, so 7500 and 8249 units both count as 10 and pass
        // as equal heights.
        return CSize(size.cx / kUnitsPerPixel, size.cy / kUnitsPerPixel);
    }
    void Refuse(const CString& text, QWidget* control)
    {
        MessageBoxService::ShowText(0, text, MB_OK | MB_ICONWARNING, this);
        if (control)
            control->setFocus();
    }
    void OnBrowse(int i)
    {
        ReadDoorControls();
        SideState& side = m_Sides[size_t(i)];
        // The browser works on a local copy, so cancelling leaves the shared choice as it was.
        bool embed = EmbedSetting(i);
        if (!BrowseNavBarPicture(*side.combo, embed, this))
            return;
        side.name = CString(side.combo->currentText());
        EmbedSetting(i) = embed;
        side.embed->setChecked(embed);
    }
    void OnExportOptions(int i)
    {
        // Reading first makes the suggested web file name follow the text now in the combo. The
        // settings are edited in place in this side's own copy.
        ReadDoorControls();
        std::unique_ptr<IWebExportOptionsDlg> dialog(
            CreateDialogByName<IWebExportOptionsDlg>("WebExportOptionsRequest"));
        if (!dialog)
            return;
        SideState& side = m_Sides[size_t(i)];
        const CString name = MakeWebFileName(WebFileNameOptions(), side.name);
        dialog->EditImageExportOptions(m_pDoorsDocument, *side.info, name, this);
    }

    DornelDoc* m_pDoorsDocument;
    std::array<SideState, 2> m_Sides;
    int m_nTextHeight;
    VUIUnitCombo* m_pTextHeight = nullptr;
};
