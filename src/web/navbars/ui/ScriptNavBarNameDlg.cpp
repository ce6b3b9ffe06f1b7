/*
 * Edits up to five page names, one row for each entry of kEntries, where the row number ties
 * together the texts, check boxes, edits and the bar's getters and setters. OnInitDialog picks the
 * starting texts, OnOK turns the checked rows into results, and ApplyTo, called by the opener,
 * writes them to a bar. The bar given to the constructor is only read. The remembered texts are
 * shared by all dialogs of this class.
 */
#include "web/navbars/ui/ScriptNavBarNameDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "web/objects/NavBarObject.h"

namespace {

// One row of the dialog. kinds lists the navigation kinds the row is for: kind 3 stands in both
// Previous and Next, so it enables two rows, while kind 5 enables Home. An entry with one kind has
// -1 in the second place.
struct Entry
{
    UINT checkId;
    UINT editId;
    const char16_t* label;
    UINT defaultText;
    int kinds[2];
};

const Entry kEntries[ScriptNavBarNameDlg::kEntryCount] = {
    {25137, 25138, u"Home", 3896, {5, -1}},
    {26144, 26145, u"Previous", 3903, {3, 6}},
    {25812, 25814, u"Next", 3902, {3, 7}},
    {27235, 27236, u"Up", 3922, {8, -1}},
    {24128, 24129, u"Back", 3876, {9, -1}},
};

// The bar's custom text of each entry.
CString CustomText(const NavBarObject& bar, int entry)
{
    // The case numbers must match the order of kEntries; a mismatch would put one entry's words on
    // another link.
    switch (entry) {
    case 0: return bar.GetCustomHomeText();
    case 1: return bar.GetCustomPrevText();
    case 2: return bar.GetCustomNextText();
    case 3: return bar.GetCustomUpText();
    default: return bar.GetCustomBackText();
    }
}

void SetCustomText(NavBarObject& bar, int entry, const CString& text)
{
    switch (entry) {
    case 0: bar.SetCustomHomeText(text); break;
    case 1: bar.SetCustomPrevText(text); break;
    case 2: bar.SetCustomNextText(text); break;
    case 3: bar.SetCustomUpText(text); break;
    default: bar.SetCustomBackText(text); break;
    }
}

} // namespace

ScriptNavBarNameDlg::ScriptNavBarNameDlg(const NavBarObject* bar, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pBar(bar)
{
}

ScriptNavBarNameDlg::~ScriptNavBarNameDlg() = default;

std::array<CString, ScriptNavBarNameDlg::kEntryCount>& ScriptNavBarNameDlg::RememberedTexts()
{
    static std::array<CString, kEntryCount> texts;
    return texts;
}

bool ScriptNavBarNameDlg::Applies(int entry, int kind)
{
    if (entry < 0 || entry >= kEntryCount)
        return false;
    return kEntries[entry].kinds[0] == kind || kEntries[entry].kinds[1] == kind;
}

void ScriptNavBarNameDlg::ApplyTo(NavBarObject& bar) const
{
    // Unchecked entries are written too, as empty texts, which clears a custom text the bar had
    // before.
    for (int i = 0; i < kEntryCount; ++i)
        SetCustomText(bar, i, m_Texts[static_cast<size_t>(i)]);
}

BOOL ScriptNavBarNameDlg::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(QStringLiteral("Customize Navigation Bar Page Names"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Customize the names of pages in the navigation bar:"), this));
    auto* grid = new QGridLayout;
    const int kind = m_pBar ? m_pBar->GetFactoryType() : -1;
    for (int i = 0; i < kEntryCount; ++i) {
        const Entry& entry = kEntries[i];
        const CString& remembered = RememberedTexts()[static_cast<size_t>(i)];
        CString& text = m_Texts[static_cast<size_t>(i)];
        // The starting text is the remembered one, else the default word. A custom text of the bar
        // itself overrides both further down, and also ticks the row.
        text = remembered.IsEmpty() ? LoadResString(entry.defaultText) : remembered;
        auto* check = new QCheckBox(QString::fromUtf16(entry.label), this);
        check->setObjectName(QString::number(entry.checkId));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(entry.editId));
        const bool applies = Applies(i, kind);
        check->setEnabled(applies);
        if (applies && m_pBar && !CustomText(*m_pBar, i).IsEmpty()) {
            check->setChecked(true);
            text = CustomText(*m_pBar, i);
        }
        edit->setText(text.ToQString());
        connect(check, &QCheckBox::clicked, this, [this] { UpdateEnabled(); });
        grid->addWidget(check, i, 0);
        grid->addWidget(edit, i, 1);
        m_pChecks[static_cast<size_t>(i)] = check;
        m_pEdits[static_cast<size_t>(i)] = edit;
    }
    layout->addLayout(grid);
    layout->addWidget(MakeOkCancelButtons(*this));
    UpdateEnabled();
    return answer;
}

void ScriptNavBarNameDlg::UpdateEnabled()
{
    const int kind = m_pBar ? m_pBar->GetFactoryType() : -1;
    // The check decides whether the row can be typed in, but an entry that does not apply stays
    // disabled even if checked.
    for (int i = 0; i < kEntryCount; ++i)
        m_pEdits[static_cast<size_t>(i)]->setEnabled(Applies(i, kind) && m_pChecks[static_cast<size_t>(i)]->isChecked());
}

void ScriptNavBarNameDlg::OnOK()
{
    // Until here m_Texts holds the starting texts, so GetText and ApplyTo give results only after
    // OK. A checked row with an emptied edit also forgets its remembered text, and the next dialog
    // falls back to the default word. An unchecked row leaves the remembered text alone.
    for (int i = 0; i < kEntryCount; ++i) {
        const auto index = static_cast<size_t>(i);
        if (m_pChecks[index]->isChecked()) {
            m_Texts[index] = CString(m_pEdits[index]->text());
            RememberedTexts()[index] = m_Texts[index];
        } else {
            m_Texts[index] = CString();
        }
    }
    VCResourceDialog::OnOK();
}
