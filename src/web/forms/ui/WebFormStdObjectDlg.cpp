/*
 * Runs a modal picker over the library's form objects. OnInitDialog builds a list and a preview,
 * and a change of row hands that row's object to the preview by pointer. The list owns the objects
 * until OnOK moves one to m_pChosen or OnCancel frees them all. Both ways out clear the preview
 * first and store the window's place in s_Rect for the next run.
 */
#include "web/forms/ui/WebFormStdObjectDlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include "model/DrawObject.h"
#include "platform/ui/services/DialogButtons.h"
#include "web/forms/RemoveHtmlIdVisitor.h"
#include "web/forms/ui/WebFormStdObjectList.h"
#include "web/forms/ui/WebFormStdObjectPreview.h"

QRect WebFormStdObjectDlg::s_Rect;

WebFormStdObjectDlg::WebFormStdObjectDlg(DornelDoc* document, int filter, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_nFilter(filter)
{
    setObjectName(QStringLiteral("WebFormStdObjectDlg"));
    setWindowTitle(QStringLiteral("Insert Standard Form Object"));
    setSizeGripEnabled(true);
}

WebFormStdObjectDlg::~WebFormStdObjectDlg() = default;

BOOL WebFormStdObjectDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Choose the form object you wish to insert:"), this));
    m_pList = new WebFormStdObjectHelper::CObjectList(m_pDocument, this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_pList, 1);
    layout->addWidget(new QLabel(QStringLiteral("Preview:"), this));
    m_pPreview = new WebFormStdObjectHelper::CObjectPreview(m_pDocument, this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    layout->addWidget(m_pPreview, 2);
    layout->addWidget(MakeOkCancelButtons(*this));
    if (s_Rect.isValid())
        setGeometry(s_Rect);
    // Filling comes before the connections, so the row that Fill selects raises no signal here;
    // the ShowSelected call below shows it.
    m_pList->Fill(m_nFilter);
    QObject::connect(m_pList, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
    QObject::connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    ShowSelected();
    return TRUE;
}

void WebFormStdObjectDlg::ShowSelected()
{
    m_pPreview->SetObject(m_pList->GetSelectedObject());
    m_pPreview->repaint();
}

void WebFormStdObjectDlg::OnOK()
{
    // An empty library leaves nothing to choose.
    if (m_pList->count() == 0 || !m_pList->GetSelectedObject())
        return;
    // The preview keeps a bare pointer, so it lets go before Release deletes the other rows'
    // objects.
    m_pPreview->SetObject(nullptr);
    m_pChosen = m_pList->Release(true);
    // Only the chosen object's own id goes; its children keep theirs.
    RemoveHtmlIdVisitor clear;
    m_pChosen->Accept(&clear);
    s_Rect = geometry();
    VCResourceDialog::OnOK();
}

void WebFormStdObjectDlg::OnCancel()
{
    // Both widget pointers are null until OnInitDialog has run.
    if (m_pPreview)
        m_pPreview->SetObject(nullptr);
    if (m_pList)
        m_pList->Release(false);
    s_Rect = geometry();
    VCResourceDialog::OnCancel();
}
