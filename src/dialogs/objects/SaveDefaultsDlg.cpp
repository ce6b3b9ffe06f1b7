/*
 * Asks which settings new documents shall take, with four check boxes below a question.
 * OnInitDialog copies the four public flags into the boxes and OnOK copies the boxes back, so
 * leaving by Cancel keeps the flags as the caller set them. A box, its id, its text and its flag
 * are tied together by nothing but a shared index from 0 to 3.
 */
#include "dialogs/objects/SaveDefaultsDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"

namespace {

// The order has to match kBoxTexts and the value arrays in OnInitDialog and OnOK. Swapping two
// entries in one of them would still compile and tie a box to the wrong setting.
constexpr UINT kBoxIds[4] = {SaveDefaultsDlg::IDC_DOCUMENT_DEFAULTS, SaveDefaultsDlg::IDC_TEXT_STYLES,
                             SaveDefaultsDlg::IDC_OBJECT_STYLES, SaveDefaultsDlg::IDC_TABLE_FORMATS};
constexpr const char* kBoxTexts[4] = {"&Document and object defaults", "&Text styles", "&Object styles",
                                      "Ta&ble and calendar formats"};

} // namespace

SaveDefaultsDlg::SaveDefaultsDlg(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("Save Default Settings"));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QString::number(IDC_ICON));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    question->addWidget(icon, 0, Qt::AlignTop);
    // The placeholder between the percent signs is replaced before the label is made, so the user
    // does not see it.
    auto* text =
        new QLabel(ReplaceVersionPlaceholders(
                       CString(u"Which current settings do you want to apply to all new %=DocNamePlural%?"))
                       .ToQString(),
                   this);
    text->setObjectName(QString::number(IDC_QUESTION));
    text->setWordWrap(true);
    question->addWidget(text, 1);
    layout->addLayout(question);
    for (int i = 0; i < 4; ++i) {
        m_pBoxes[i] = new QCheckBox(QString::fromLatin1(kBoxTexts[i]), this);
        m_pBoxes[i]->setObjectName(QString::number(kBoxIds[i]));
        layout->addWidget(m_pBoxes[i]);
    }
    // Receives the OK button from the helper so that its text can be changed; it stays null if
    // none is handed back.
    QPushButton* save = nullptr;
    layout->addWidget(MakeOkCancelButtons(*this, &save));
    if (save)
        save->setText(QStringLiteral("Save"));
}

// Gives null for an id that is not a box, such as IDC_ICON.
QCheckBox* SaveDefaultsDlg::GetBox(UINT id) const
{
    for (int i = 0; i < 4; ++i)
        if (kBoxIds[i] == id)
            return m_pBoxes[i];
    return nullptr;
}

BOOL SaveDefaultsDlg::OnInitDialog()
{
    const bool values[4] = {m_bDocumentDefaults, m_bTextStyles, m_bObjectStyles, m_bTableFormats};
    for (int i = 0; i < 4; ++i)
        m_pBoxes[i]->setChecked(values[i]);
    return TRUE;
}

void SaveDefaultsDlg::OnOK()
{
    // Pointers to the members, in the order OnInitDialog reads them, let the loop write each flag
    // back.
    bool* values[4] = {&m_bDocumentDefaults, &m_bTextStyles, &m_bObjectStyles, &m_bTableFormats};
    for (int i = 0; i < 4; ++i)
        *values[i] = m_pBoxes[i]->isChecked();
    EndDialog(IDOK);
}
