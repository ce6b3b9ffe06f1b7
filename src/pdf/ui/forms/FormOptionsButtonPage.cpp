/*
 * Edits the highlight mode, layout, captions and icons of the selected push buttons. The texts of
 * the up, down and rollover appearances live in m_Texts, while a single pair of edits shows the
 * appearance numbered m_nShown. ReadControls moves the edits into the array and ShowControls fills
 * them from it, so a handler that switches appearance has to call them in that order. CheckPage
 * refuses unusable combinations of caption and icon, and OnOK writes what differs from the
 * remembered values through one FormPropertyCmd.
 */
#include "pdf/ui/forms/FormOptionsButtonPage.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "merge/ui/VUISCFFPreviewWnd.h"
#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormPropertyCmd.h"
#include "pdf/forms/options/CButtonLayoutProperty.h"
#include "pdf/forms/options/CCaptionDownProperty.h"
#include "pdf/forms/options/CCaptionProperty.h"
#include "pdf/forms/options/CCaptionRolloverProperty.h"
#include "pdf/forms/options/CHighlightProperty.h"
#include "pdf/forms/options/CIconDownProperty.h"
#include "pdf/forms/options/CIconProperty.h"
#include "pdf/forms/options/CIconRolloverProperty.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"

namespace {
using ReadText = void (FormObject::*)(CString&) const;
// Indexed by the Text enum, so the order has to be the same: the captions, then the icons, each as
// up, down, rollover.
const ReadText kReads[] = {&FormObject::GetCaption, &FormObject::GetCaptionDown, &FormObject::GetCaptionRollover,
                           &FormObject::GetIcon,    &FormObject::GetIconDown,    &FormObject::GetIconRollover};
} // namespace

FormOptionsButtonPage::FormOptionsButtonPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection)
    : FormOptionsPage(IDD, transaction, document, selection)
{
}

BOOL FormOptionsButtonPage::OnInitDialog()
{
    m_pHighlight = AddList(IDC_HIGHLIGHT, QStringLiteral("&Highlight:"),
                           {QStringLiteral("None"), QStringLiteral("Invert"), QStringLiteral("Outline"),
                            QStringLiteral("Push")});
    m_pLayout = AddList(IDC_LAYOUT, QStringLiteral("&Layout:"),
                        {QStringLiteral("Caption only"), QStringLiteral("Icon only"),
                         QStringLiteral("Caption below icon"), QStringLiteral("Caption above icon"),
                         QStringLiteral("Caption right of icon"), QStringLiteral("Caption left of icon"),
                         QStringLiteral("Caption over icon")});
    m_pAppearance = new QButtonGroup(this);
    const std::pair<UINT, const char*> states[] = {{IDC_UP, "&Up"}, {IDC_DOWN, "&Down"}, {IDC_ROLLOVER, "&Rollover"}};
    auto* row = new QHBoxLayout;
    int index = 0;
    for (const auto& [id, text] : states) {
        auto* radio = new QRadioButton(QString::fromLatin1(text), this);
        radio->setObjectName(QString::number(id));
        // The ids 0, 1 and 2 double as offsets into the Text enum: with Down checked, Icon + 1 is
        // IconDown, entry 4 of m_Texts.
        m_pAppearance->addButton(radio, index++);
        row->addWidget(radio);
    }
    Layout().addLayout(row);
    m_pCaption = AddEdit(IDC_CAPTION, QStringLiteral("&Caption:"), 0);
    m_pIcon = AddEdit(IDC_ICON, QStringLiteral("&Icon:"), 0);
    m_pPreview = new VUISCFFPreviewWnd(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setMinimumSize(64, 64);
    Layout().addWidget(m_pPreview);
    auto* buttons = new QHBoxLayout;
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QString::number(IDC_BROWSE));
    auto* clear = new QPushButton(QStringLiteral("Cl&ear"), this);
    clear->setObjectName(QString::number(IDC_CLEAR));
    buttons->addWidget(browse);
    buttons->addWidget(clear);
    Layout().addLayout(buttons);
    Layout().addStretch();

    Common(m_nHighlight, [](const FormObject& f, int& v) { f.GetHighlight(v); });
    Common(m_nLayout, [](const FormObject& f, int& v) { f.GetButtonLayout(v); });
    for (int i = 0; i < kTexts; ++i) {
        Common(m_Texts[i], [read = kReads[i]](const FormObject& f, CString& v) { (f.*read)(v); });
        m_Kept[i] = m_Texts[i];
    }
    m_pHighlight->setCurrentIndex(m_nHighlight);
    m_pLayout->setCurrentIndex(m_nLayout);
    // Comes before ShowControls because it may reset m_nShown, which ShowControls uses. The
    // signals are connected afterwards, so that filling the lists does not mark the page modified.
    UpdateHighlight();
    ShowControls();

    connect(m_pHighlight, &QComboBox::currentIndexChanged, this, [this](int value) {
        // Saves the typed text before UpdateHighlight can switch back to the up appearance and
        // ShowControls overwrites the edits.
        ReadControls();
        if (value != m_nHighlight)
            SetModified();
        UpdateHighlight();
        ShowControls();
    });
    connect(m_pLayout, &QComboBox::currentIndexChanged, this, [this](int value) {
        if (value != m_nLayout)
            SetModified();
    });
    connect(m_pAppearance, &QButtonGroup::idClicked, this, [this] {
        // The clicked button is already checked, but m_nShown still names the appearance before
        // it, so the edits are stored there first. Clicking Down while Up is shown saves entries 0
        // and 3, sets m_nShown to 1 and then shows entries 1 and 4.
        ReadControls();
        ShowControls();
    });
    connect(m_pCaption, &QLineEdit::textEdited, this, [this] {
        ReadControls();
        UpdateLayoutList();
        SetModified();
    });
    connect(m_pIcon, &QLineEdit::textEdited, this, [this] {
        ReadControls();
        UpdateLayoutList();
        RefreshPreview();
        SetModified();
    });
    connect(browse, &QPushButton::clicked, this, [this] {
        ReadControls();
        VCFileDialog dialog(true, CString(), m_Texts[Icon + m_nShown], OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                            LoadResString(IDS_PICTURE_FILTER));
        if (dialog.DoModal() == IDOK)
            TakeIcon(dialog.GetPathName());
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        ReadControls();
        TakeIcon(CString());
    });
    return TRUE;
}

// An empty path removes the icon, as the Clear button does. ShowControls refills the caption edit
// as well, so the button handlers run ReadControls first to keep what was typed there.
void FormOptionsButtonPage::TakeIcon(const CString& path)
{
    m_Texts[Icon + m_nShown] = path;
    SetModified();
    ShowControls();
}

void FormOptionsButtonPage::ReadControls()
{
    // While ShowControls is part way through, the edits can still hold the text of the appearance
    // before, and reading them would store it under the new one.
    if (m_bShowing)
        return;
    m_Texts[Caption + m_nShown] = CString(m_pCaption->text());
    m_Texts[Icon + m_nShown] = CString(m_pIcon->text());
    // checkedId is -1 when no button is checked; that counts as the up appearance and keeps the
    // array index valid.
    m_nShown = std::max(0, m_pAppearance->checkedId());
}

void FormOptionsButtonPage::ShowControls()
{
    m_bShowing = true;
    m_pAppearance->button(m_nShown)->setChecked(true);
    m_pCaption->setText(m_Texts[Caption + m_nShown].ToQString());
    m_pIcon->setText(m_Texts[Icon + m_nShown].ToQString());
    m_bShowing = false;
    UpdateLayoutList();
    RefreshPreview();
}

void FormOptionsButtonPage::UpdateHighlight()
{
    // The other modes show the up appearance alone. The down and rollover texts stay in m_Texts,
    // so going back to Push brings them up again.
    const bool states = m_pHighlight->currentIndex() == kPushHighlight;
    if (!states)
        m_nShown = 0;
    m_pAppearance->button(1)->setEnabled(states);
    m_pAppearance->button(2)->setEnabled(states);
}

void FormOptionsButtonPage::UpdateLayoutList()
{
    // Looks at the up texts whichever appearance is shown: an arrangement needs both a caption and
    // an icon.
    m_pLayout->setEnabled(!m_Texts[Caption].IsEmpty() && !m_Texts[Icon].IsEmpty());
}

void FormOptionsButtonPage::RefreshPreview()
{
    const CString& path = m_Texts[Icon + m_nShown];
    if (path.IsEmpty())
        m_pPreview->Clear();
    else
        m_pPreview->ShowFile(path);
}

BOOL FormOptionsButtonPage::CheckPage()
{
    if (!m_pCaption)
        return TRUE;
    ReadControls();
    // A down or rollover caption requires an up caption, and the same goes for icons. Other modes
    // skip the test, as their down and rollover buttons are disabled.
    if (m_pHighlight->currentIndex() == kPushHighlight) {
        if (m_Texts[Caption].IsEmpty() && (!m_Texts[CaptionDown].IsEmpty() || !m_Texts[CaptionRollover].IsEmpty()))
            return Refuse(IDS_UP_CAPTION_NEEDED, m_pCaption, MB_ICONWARNING);
        if (m_Texts[Icon].IsEmpty() && (!m_Texts[IconDown].IsEmpty() || !m_Texts[IconRollover].IsEmpty()))
            return Refuse(IDS_UP_ICON_NEEDED, m_pCaption, MB_ICONWARNING);
    }
    // A single button has to end up with a caption or an icon, judged by the page's up texts.
    if (SelectedCount() == 1) {
        if (m_Texts[Caption].IsEmpty() && m_Texts[Icon].IsEmpty())
            return Refuse(IDS_CAPTION_OR_ICON, m_pCaption, MB_ICONWARNING);
        return TRUE;
    }
    // For several fields, an empty text matters only if it was filled before, that is, if it has
    // been cleared on the page. Clearing the shared caption "OK" is refused as soon as one field
    // has no icon of its own.
    for (const FormObject* field : Fields()) {
        CString caption, icon;
        field->GetCaption(caption);
        field->GetIcon(icon);
        if ((m_Texts[Caption].IsEmpty() && !m_Kept[Caption].IsEmpty() && icon.IsEmpty()) ||
            (m_Texts[Icon].IsEmpty() && !m_Kept[Icon].IsEmpty() && caption.IsEmpty()))
            return Refuse(IDS_CAPTION_OR_ICON, m_pCaption, MB_ICONWARNING);
    }
    return TRUE;
}

void FormOptionsButtonPage::OnOK()
{
    if (!m_pCaption || !ShouldWrite()) {
        FormOptionsPage::OnOK();
        return;
    }
    ReadControls();
    auto* command = new FormPropertyCmd;
    if (const int highlight = m_pHighlight->currentIndex(); highlight != m_nHighlight) {
        command->Set<CHighlightProperty>(highlight);
        m_nHighlight = highlight;
    }
    if (const int layout = m_pLayout->currentIndex(); layout != m_nLayout) {
        command->Set<CButtonLayoutProperty>(layout);
        m_nLayout = layout;
    }
    // Each text has its own property class, hence the switch; the default branch is IconRollover,
    // the one value left below kTexts. Advancing m_Kept keeps a second OnOK from writing the same
    // text again.
    for (int i = 0; i < kTexts; ++i) {
        if (m_Texts[i] == m_Kept[i])
            continue;
        switch (i) {
        case Caption: command->Set<CCaptionProperty>(m_Texts[i]); break;
        case CaptionDown: command->Set<CCaptionDownProperty>(m_Texts[i]); break;
        case CaptionRollover: command->Set<CCaptionRolloverProperty>(m_Texts[i]); break;
        case Icon: command->Set<CIconProperty>(m_Texts[i]); break;
        case IconDown: command->Set<CIconDownProperty>(m_Texts[i]); break;
        default: command->Set<CIconRolloverProperty>(m_Texts[i]); break;
        }
        m_Kept[i] = m_Texts[i];
    }
    RunCommand(command);
    FormOptionsPage::OnOK();
}
