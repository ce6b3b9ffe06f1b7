/*
 * Lists typefaces that are not installed, looks each one up with the font manager and lets the
 * user choose between three ways to go on. OnInitDialog fills the rows and a queue of names; a
 * single-shot timer then calls LookUpNext for one name at a time, so the window can handle events
 * in between. The install choice is enabled when the queue is empty and something was located.
 * OnOK keeps the choice, and InstallMissingFonts is a separate call that does the installing.
 */
#include "dialogs/CMissingFontsDlg.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

#include "dialogs/VCFontManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogText.h"

namespace {

enum : UINT
{
    IDS_FONT = 3775,
    IDS_STATUS = 3776,
    IDS_LOCATED = 3777,
    IDS_NOT_AVAILABLE = 3778,
    IDS_SEARCHING = 3779,
    IDC_EXPLANATION = 25831,
    IDC_AUTOMATIC = 24623,
    IDC_MANUAL = 26973,
    IDC_INSTALL = 25535,
};

constexpr int kStatusWidth = 100;
constexpr int kFirstLookUpDelay = 50;
constexpr int kNextLookUpDelay = 10;

// A double click on a choice closes the dialog with it.
class DoubleClickFilter : public QObject
{
public:
    DoubleClickFilter(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_action();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

CMissingFontsDlg::CMissingFontsDlg(const std::vector<Typeface>& typefaces, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_typefaces(typefaces), m_pTimer(new QTimer(this))
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(DialogText(IDC_EXPLANATION), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QStringLiteral("fonts"));
    m_pList->setRootIsDecorated(false);
    m_pList->setHeaderLabels({DialogText(IDS_FONT), DialogText(IDS_STATUS)});
    layout->addWidget(m_pList);
    const UINT texts[3] = {IDC_AUTOMATIC, IDC_MANUAL, IDC_INSTALL};
    for (int choice = 0; choice < 3; ++choice) {
        m_pChoices[choice] = new QRadioButton(DialogText(texts[choice]), this);
        m_pChoices[choice]->setObjectName(QStringLiteral("choice%1").arg(choice));
        // The filter swallows the double click, so the button is checked by hand before OnOK reads
        // the choice.
        m_pChoices[choice]->installEventFilter(new DoubleClickFilter(this, [this, choice] {
            m_pChoices[choice]->setChecked(true);
            OnOK();
        }));
        layout->addWidget(m_pChoices[choice]);
    }
    m_pChoices[0]->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(DialogText(IDS_BUTTON_OK), QDialogButtonBox::AcceptRole);
    // The program has no help viewer.
    buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole)->setEnabled(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });

    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, [this] {
        // Three queued names are looked up after 50 ms, then 10 ms after each look-up ends; the
        // emptied queue starts no fourth shot.
        if (LookUpNext() && !m_queue.empty())
            m_pTimer->start(kNextLookUpDelay);
    });
}

CMissingFontsDlg::~CMissingFontsDlg() = default;

BOOL CMissingFontsDlg::OnInitDialog()
{
    VCFontManager* manager = VCFontManager::Get();
    std::set<QString> listed;
    for (const Typeface& typeface : m_typefaces) {
        // Installed entries are passed over before the name is recorded, so they cannot hide a
        // missing entry of the same name; of two missing ones only the first gets a row.
        if (typeface.installed || !listed.insert(typeface.name.ToQString()).second)
            continue;
        auto* row = new QTreeWidgetItem(m_pList);
        row->setText(0, typeface.name.ToQString());
        row->setText(1, DialogText(manager ? IDS_SEARCHING : IDS_NOT_AVAILABLE));
        if (manager)
            m_queue.push_back(typeface.name);
    }
    m_pList->header()->resizeSection(1, kStatusWidth);
    // The name column takes the rest but at least 100: a list 400 wide gives 300, one 150 wide
    // gives 100.
    m_pList->header()->resizeSection(0, std::max(kStatusWidth, m_pList->width() - kStatusWidth));
    m_pChoices[2]->setEnabled(false);
    m_pChoices[2]->setVisible(manager != nullptr);
    if (!m_queue.empty())
        m_pTimer->start(kFirstLookUpDelay);
    return TRUE;
}

bool CMissingFontsDlg::LookUpNext()
{
    m_pTimer->stop();
    VCFontManager* manager = VCFontManager::Get();
    if (m_queue.empty() || !manager)
        return false;
    const CString name = m_queue.front();
    m_queue.pop_front();
    bool located = false;
    // Release follows only a successful Attach; a failed one counts the font as not available.
    if (manager->Attach()) {
        located = manager->CanInstall(name);
        manager->Release();
    }
    m_bLocated = m_bLocated || located;
    const QList<QTreeWidgetItem*> rows = m_pList->findItems(name.ToQString(), Qt::MatchExactly, 0);
    for (QTreeWidgetItem* row : rows)
        row->setText(1, DialogText(located ? IDS_LOCATED : IDS_NOT_AVAILABLE));
    // One located font is enough, but the choice waits for the last look-up.
    if (m_queue.empty() && m_bLocated)
        m_pChoices[2]->setEnabled(true);
    return true;
}

void CMissingFontsDlg::OnOK()
{
    m_pTimer->stop();
    for (int choice = 0; choice < 3; ++choice)
        if (m_pChoices[choice]->isChecked())
            m_nChoice = choice;
    EndDialog(IDOK);
}

// Tries each missing name once and gives true if at least one install succeeded; a name that fails
// is not tried again for a repeated entry.
bool CMissingFontsDlg::InstallMissingFonts()
{
    VCFontManager* manager = VCFontManager::Get();
    if (!manager || !manager->Attach())
        return false;
    bool installed = false;
    std::set<QString> tried;
    for (const Typeface& typeface : m_typefaces)
        if (!typeface.installed && tried.insert(typeface.name.ToQString()).second && manager->Install(typeface.name))
            installed = true;
    // Announced once after the loop, not for each font, and before the manager is released.
    if (installed)
        manager->AnnounceFontChange();
    manager->Release();
    return installed;
}
