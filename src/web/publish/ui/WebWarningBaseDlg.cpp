/*
 * Builds the warning list shared by the publishing summaries and runs the action behind the
 * selected warning. The constructor lays out an upper area for derived classes, the list and its
 * two buttons, and OnInitDialog then fills the list or hides this part, as HasWarnings says. Each
 * row carries its index into the exporter's warnings, which GetSelectedCommand turns back into a
 * command for UpdateButtons, OnDisplay and OnEdit. ViewableAddress decides separately which typed
 * addresses may be opened.
 */
#include "web/publish/ui/WebWarningBaseDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "document/text/StoryNavigator.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogText.h"
#include "web/export/HTMLExport.h"

namespace {

QFrame* Separator(QWidget* parent, UINT id)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::number(id));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

QUrl WebWarningBaseDlg::ViewableAddress(const QString& text, const QString& publishedFolder)
{
    const QString trimmed = text.trimmed();
    const QUrl typed(trimmed, QUrl::TolerantMode);
    const QString scheme = typed.scheme().toLower();
    if ((scheme == u"http" || scheme == u"https") && !typed.host().isEmpty())
        return typed;
    QString path;
    if (scheme == u"file")
        path = typed.toLocalFile();
    else if (QDir::isAbsolutePath(trimmed))
        path = trimmed;
    // canonicalFilePath resolves links and ".." and returns an empty string for something that
    // does not exist. Both sides need it, or the prefix comparison could be misled by a link.
    const QString folder = QFileInfo(publishedFolder).canonicalFilePath();
    const QFileInfo page(path);
    const QString canonical = page.canonicalFilePath();
    // The added '/' makes the match end at a folder boundary; without it, /tmp/out2/a.htm would
    // pass for the folder /tmp/out.
    if (path.isEmpty() || folder.isEmpty() || canonical.isEmpty() || !page.isFile() ||
        !canonical.startsWith(folder + u'/'))
        return QUrl();
    return QUrl::fromLocalFile(canonical);
}

WebWarningBaseDlg::WebWarningBaseDlg(UINT templateId, StoryNavigator* navigator, HTMLExport* exporter,
                                     QWidget* parent)
    : VCResourceDialog(templateId, parent), m_pWarningList(new QTreeWidget(this)), m_pExporter(exporter),
      m_pNavigator(navigator), m_bHasWarnings(exporter && exporter->GetWarnings().GetCount() > 0)
{
    setWindowTitle(DialogText(IDS_CAPTION));
    auto* layout = new QVBoxLayout(this);
    m_pTopLayout = new QVBoxLayout;
    layout->addLayout(m_pTopLayout);
    layout->addWidget(Separator(this, IDC_SEPARATOR_TOP));
    m_pWarningsLabel = new QLabel(DialogText(IDC_WARNINGS_LABEL), this);
    m_pWarningsLabel->setObjectName(QString::number(IDC_WARNINGS_LABEL));
    layout->addWidget(m_pWarningsLabel);
    m_pWarningList->setObjectName(QString::number(IDC_WARNING_LIST));
    m_pWarningList->setRootIsDecorated(false);
    m_pWarningList->setColumnCount(1);
    layout->addWidget(m_pWarningList, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_pDisplay = new QPushButton(DialogText(IDC_DISPLAY), this);
    m_pDisplay->setObjectName(QString::number(IDC_DISPLAY));
    m_pEdit = new QPushButton(DialogText(IDC_EDIT), this);
    m_pEdit->setObjectName(QString::number(IDC_EDIT));
    row->addWidget(m_pDisplay);
    row->addWidget(m_pEdit);
    layout->addLayout(row);
    layout->addWidget(Separator(this, IDC_SEPARATOR_BOTTOM));
    // Called through a lambda when the selection changes, so the virtual call reaches a derived
    // class's UpdateButtons.
    connect(m_pWarningList, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(m_pDisplay, &QPushButton::clicked, this, [this] { OnDisplay(); });
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });

    // GetControl searches by object name, so the separators must be created and named before these
    // calls.
    RzAddControl(GetControl(IDC_SEPARATOR_TOP), StretchWidth);
    RzAddControl(m_pWarningsLabel, StretchWidth);
    RzAddControl(m_pWarningList, StretchWidth | StretchHeight);
    RzAddControl(m_pDisplay, FollowRight | FollowBottom);
    RzAddControl(m_pEdit, FollowRight | FollowBottom);
    RzAddControl(GetControl(IDC_SEPARATOR_BOTTOM), StretchWidth | FollowBottom);
}

QWidget* WebWarningBaseDlg::GetControl(UINT id) const
{
    // Names are the decimal ids. The search covers nested children too and gives null when no
    // widget has the name.
    return findChild<QWidget*>(QString::number(id));
}

BOOL WebWarningBaseDlg::OnInitDialog()
{
    setWindowIcon(QApplication::windowIcon());
    // Virtual: the base answers true, so a derived class that does not override it shows the list
    // even when it is empty.
    const bool show = HasWarnings();
    for (QWidget* control : {static_cast<QWidget*>(m_pWarningsLabel), static_cast<QWidget*>(m_pWarningList),
                             static_cast<QWidget*>(m_pDisplay), static_cast<QWidget*>(m_pEdit)})
        control->setVisible(show);
    m_pWarningList->setEnabled(show);
    if (show && m_pExporter) {
        m_pWarningList->setHeaderLabels({DialogText(IDS_WARNING_COLUMN)});
        const QFontMetrics metrics(m_pWarningList->font());
        // The width starts at 100 pixels and gains 10 of margin: a longest text of 340 gives 350,
        // and short texts give 110.
        int widest = 100;
        for (int i = 0; i < m_pExporter->GetWarnings().GetCount(); ++i) {
            const WebExportWarning& warning = m_pExporter->GetWarnings().GetAt(i);
            auto* item = new QTreeWidgetItem(m_pWarningList, {warning.GetText().ToQString()});
            // The row remembers its position in the warnings, so the exporter's list must keep its
            // order while the dialog is open.
            item->setData(0, Qt::UserRole, i);
            widest = std::max(widest, metrics.horizontalAdvance(warning.GetText().ToQString()));
        }
        m_nColumnWidth = widest + 10;
        m_pWarningList->setSelectionBehavior(QAbstractItemView::SelectRows);
        FitColumn();
    }
    UpdateButtons();
    return TRUE;
}

void WebWarningBaseDlg::FitColumn()
{
    // With a needed width of 350, a viewport of 500 gives a column of 500 that fills the list; a
    // viewport of 200 keeps 350, so long texts can be scrolled into view.
    m_pWarningList->setColumnWidth(0, std::max(m_nColumnWidth, m_pWarningList->viewport()->width()));
}

void WebWarningBaseDlg::resizeEvent(QResizeEvent* event)
{
    VCResourceDialog::resizeEvent(event);
    // Zero means the list has not been measured, as before OnInitDialog or when there are no
    // warnings to show.
    if (m_nColumnWidth > 0)
        FitColumn();
}

// The caller owns the result and must keep it alive as long as a dialog that was given its
// pointer.
std::unique_ptr<StoryNavigator> WebWarningBaseDlg::MakeNavigator(HTMLExport* exporter)
{
    IWebEditHost* host = IWebEditHost::Get();
    DornelDoc* document = exporter ? exporter->GetDocument() : nullptr;
    return host && document ? host->MakeNavigator(document) : nullptr;
}

WebEditCommand* WebWarningBaseDlg::GetSelectedCommand() const
{
    const QTreeWidgetItem* item = m_pWarningList->currentItem();
    if (!item || !m_pExporter)
        return nullptr;
    const int index = item->data(0, Qt::UserRole).toInt();
    const WebExportWarningList& warnings = m_pExporter->GetWarnings();
    // The stored index is checked again against the current count, so a list that has become
    // shorter gives null rather than a read past its end.
    return index >= 0 && index < warnings.GetCount() ? warnings.GetAt(index).GetCommand() : nullptr;
}

void WebWarningBaseDlg::UpdateButtons()
{
    const WebEditCommand* command = GetSelectedCommand();
    m_pDisplay->setEnabled(command && command->CanDisplay());
    m_pEdit->setEnabled(command && command->CanEditFromWarnings());
}

void WebWarningBaseDlg::OnDisplay()
{
    if (WebEditCommand* command = GetSelectedCommand(); command && command->CanDisplay())
        command->Display(m_pNavigator);
}

void WebWarningBaseDlg::OnEdit()
{
    if (WebEditCommand* command = GetSelectedCommand(); command && command->CanEditFromWarnings())
        command->Edit(m_pNavigator);
    // An edit can change what is allowed next, so the buttons are worked out again, including
    // those a derived class adds.
    UpdateButtons();
}

QComboBox* WebWarningBaseDlg::AddViewUrlRow(UINT buttonId, UINT comboId, std::function<void()> view)
{
    auto* row = new QHBoxLayout;
    auto* button = new QPushButton(DialogText(buttonId), this);
    button->setObjectName(QString::number(buttonId));
    row->addWidget(button);
    auto* address = new QComboBox(this);
    address->setObjectName(QString::number(comboId));
    address->setEditable(true);
    // Return must only start the view; NoInsert stops the combo from adding the typed text as an
    // entry itself.
    address->setInsertPolicy(QComboBox::NoInsert);
    row->addWidget(address, 1);
    m_pTopLayout->addLayout(row);
    connect(button, &QPushButton::clicked, this, view);
    connect(address->lineEdit(), &QLineEdit::returnPressed, this, view);
    RzAddControl(address, StretchWidth);
    return address;
}

void WebWarningBaseDlg::AddCloseButton()
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QString::number(IDCANCEL));
    layout()->addWidget(buttons);
    // Close has the reject role, so a click emits rejected. Calling the virtual OnCancel gives
    // derived classes the chance to store their choices first.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    RzAddControl(close, FollowRight | FollowBottom);
}
