/*
 * Edits the calculation script of one field: none, a simple operation over picked fields, or a
 * script typed by hand. The simple mode is not stored separately; SimpleScript writes it as a call
 * in the script text and ReadSimple has to recognise that text when the page opens, so the two
 * must change together. m_Picked holds the operands, set by ReadSimple or TakePicked and displayed
 * by ShowPicked. CheckPage refuses an incomplete simple calculation, and OnOK hands the scripts
 * and the checked mode to StoreModeScript.
 */
#include "pdf/ui/forms/FormOptionsCalculatePage.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "pdf/forms/FormFieldScripts.h"
#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormObjectVisitor.h"
#include "pdf/ui/forms/FormOptionsSheet.h"
#include "pdf/ui/forms/FormPickFieldsDlg.h"

namespace {
// The position is the operation number, so the order must match the operation list in
// OnInitDialog: entry 2 is AVG here and average there.
constexpr const char* kOperationNames[FormOptionsCalculatePage::kOperations] = {"SUM", "PRD", "AVG", "MIN", "MAX"};
} // namespace

FormOptionsCalculatePage::FormOptionsCalculatePage(CmdTransaction* transaction, DornelDoc* document,
                                                   FormObject* field)
    : FormOptionsPage(IDD, transaction, document, field)
{
}

CString FormOptionsCalculatePage::SimpleScript(int operation, const std::vector<CString>& names)
{
    // Operation 0 gives AFSimple_Calculate("SUM", new Array ( and the names follow, separated by a
    // comma and a space. The operation indexes the table unchecked, so it must lie from 0 to
    // kOperations - 1. Names are appended after arg has run, so a %1 inside a name is left alone.
    QString script = QStringLiteral("AFSimple_Calculate(\"%1\", new Array (").arg(QString::fromLatin1(kOperationNames[operation]));
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            script += QStringLiteral(", ");
        script += FormFieldScripts::ScriptString(names[i]).ToQString();
    }
    return CString(script + QStringLiteral("));"));
}

bool FormOptionsCalculatePage::ReadSimple(const CString& script, int& operation, std::vector<CString>& names)
{
    static const QRegularExpression head(QStringLiteral("^AFSimple_Calculate\\(\"([^\"]{1,256})\", new Array \\("));
    const QString text = script.ToQString();
    const QRegularExpressionMatch match = head.match(text);
    if (!match.hasMatch())
        return false;
    int found = -1;
    for (int i = 0; i < kOperations; ++i)
        if (match.captured(1) == QString::fromLatin1(kOperationNames[i]))
            found = i;
    if (found < 0)
        return false;
    std::vector<CString> read;
    // A view into text, which must outlive the loop; each pass cuts one name off the front.
    QStringView rest = QStringView(text).mid(match.capturedEnd());
    for (;;) {
        rest = rest.trimmed();
        if (rest.startsWith(QLatin1Char('"'))) {
            QString name;
            qsizetype length = 0;
            if (!FormFieldScripts::ReadScriptString(rest.mid(1), name, length))
                return false;
            read.push_back(CString(name));
            rest = rest.mid(1 + length).trimmed();
        } else {
            // A bare name, as older scripts may hold: up to the next comma.
            qsizetype end = 0;
            // Stops at a closing bracket too, so the last name in a, b)) is b. An empty array
            // yields an empty name, which is dropped, and the function then returns false.
            while (end < rest.size() && rest[end] != QLatin1Char(',') && rest[end] != QLatin1Char(')'))
                ++end;
            const QString bare = rest.left(end).trimmed().toString();
            if (!bare.isEmpty())
                read.push_back(CString(bare));
            rest = rest.mid(end);
        }
        if (rest.startsWith(QLatin1Char(','))) {
            rest = rest.mid(1);
            continue;
        }
        break;
    }
    if (read.empty())
        return false;
    // Assigned just on success, so a script that cannot be read leaves the caller's operation and
    // names as they were.
    operation = found;
    names = read;
    return true;
}

BOOL FormOptionsCalculatePage::OnInitDialog()
{
    const std::pair<UINT, const char*> modes[] = {
        {IDC_NONE, "&No calculation"}, {IDC_SIMPLE, "&Value is the"}, {IDC_CUSTOM, "&Custom script:"}};
    m_pMode = AddScriptModes(modes, [this] {
        m_pOperation = AddList(IDC_OPERATION, QStringLiteral("&Operation:"),
                               {QStringLiteral("sum (+)"), QStringLiteral("product (x)"), QStringLiteral("average"),
                                QStringLiteral("minimum"), QStringLiteral("maximum")});
        m_pPickedText = AddEdit(IDC_PICKED, QStringLiteral("Of the fields:"), 0);
        m_pPickedText->setReadOnly(true);
        m_pPick = new QPushButton(QStringLiteral("&Pick..."), this);
        m_pPick->setObjectName(QString::number(IDC_PICK));
        Layout().addWidget(m_pPick, 0, Qt::AlignRight);
    }, IDC_SCRIPT, m_pScript);

    if (FormObject* field = Field(); field && GetDocument()) {
        FormObjectVisitor others(field);
        others.VisitDocument(field->GetDocument());
        for (const FormObject* other : others.GetFields()) {
            CString name;
            other->GetName(name);
            m_All.push_back(name);
        }
    }
    // The modes are 0 for none, 1 for simple and 2 for custom, in the order of the buttons above.
    // A script that ReadSimple does not recognise is shown whole as a custom script.
    int mode = 0;
    int operation = -1;
    const CString script = ScriptOf(kCalculateEvent);
    if (!script.IsEmpty()) {
        if (ReadSimple(script, operation, m_Picked)) {
            mode = 1;
        } else {
            mode = 2;
            operation = -1;
            m_pScript->setPlainText(script.ToQString());
        }
    }
    // Set before the signals are connected, so that opening the page does not mark it modified.
    m_pOperation->setCurrentIndex(operation);
    ShowPicked();
    m_pMode->button(mode)->setChecked(true);
    EnableForMode();
    connect(m_pMode, &QButtonGroup::idClicked, this, [this] {
        EnableForMode();
        SetModified();
    });
    connect(m_pOperation, &QComboBox::currentIndexChanged, this, [this] { SetModified(); });
    connect(m_pScript, &QPlainTextEdit::textChanged, this, [this] { SetModified(); });
    connect(m_pPick, &QPushButton::clicked, this, [this] {
        FormPickFieldsDlg pick(m_All, m_Picked, this);
        if (pick.DoModal() == IDOK)
            TakePicked(pick.GetPicked());
    });
    return TRUE;
}

void FormOptionsCalculatePage::TakePicked(const std::vector<CString>& names)
{
    m_Picked = names;
    ShowPicked();
    SetModified();
}

void FormOptionsCalculatePage::ShowPicked()
{
    QStringList names;
    for (const CString& name : m_Picked)
        names << name.ToQString();
    QString text = names.join(QStringLiteral(", "));
    // Empty names at the end would leave separators behind: "a" and an empty name join to "a, ",
    // which is shown as "a". Only the displayed text is cut; m_Picked is unchanged.
    while (text.endsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    if (m_pPickedText)
        m_pPickedText->setText(text);
}

void FormOptionsCalculatePage::EnableForMode()
{
    const int mode = m_pMode->checkedId();
    m_pOperation->setEnabled(mode == 1);
    m_pPick->setEnabled(mode == 1);
    m_pScript->setEnabled(mode == 2);
}

BOOL FormOptionsCalculatePage::CheckPage()
{
    if (!m_pMode || m_pMode->checkedId() != 1)
        return TRUE;
    auto* sheet = dynamic_cast<FormOptionsSheet*>(GetSheet());
    // When the page's sheet is not a FormOptionsSheet the number format cannot be asked for, and
    // this test is passed over.
    if (sheet && !sheet->IsNumberFormat())
        return Refuse(IDS_NOT_NUMERIC, m_pMode->button(0));
    const int operation = m_pOperation->currentIndex();
    if (operation < 0 || operation >= kOperations)
        return Refuse(IDS_NO_OPERATION, m_pOperation);
    if (m_Picked.size() < 2)
        return Refuse(IDS_TOO_FEW, m_pPick);
    return TRUE;
}

void FormOptionsCalculatePage::OnOK()
{
    if (m_pMode && ShouldWrite()) {
        const int operation = m_pOperation->currentIndex();
        // The simple script is prepared whatever the mode, and CheckPage tests the operation in
        // simple mode only, so it can still be -1 here. The range test keeps SimpleScript from
        // indexing outside its table.
        StoreModeScript(kCalculateEvent, m_pMode->checkedId(),
                        operation >= 0 && operation < kOperations ? SimpleScript(operation, m_Picked) : CString(),
                        CString(m_pScript->toPlainText()));
    }
    FormOptionsPage::OnOK();
}
