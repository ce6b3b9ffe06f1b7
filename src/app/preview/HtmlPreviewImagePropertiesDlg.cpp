/*
 * Shows what FromScript found as a two-column list with one row per known value. The constructor
 * builds the controls, OnInitDialog restores the last placement and fills the rows, and the
 * destructor saves the placement for the next dialog. That placement is shared by all instances.
 * ElementScript belongs to an earlier step: the view runs it in the page and passes the parsed
 * result to the constructor.
 */
#include "app/preview/HtmlPreviewImagePropertiesDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "document/web/HtmlTempExportData.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

namespace
{
// Kept for the rest of the run.
struct Memory
{
    // Invalid until a first dialog has been saved, which OnInitDialog takes as a sign to leave the
    // geometry alone.
    QRect place;
    int columns[2] = {HtmlPreviewImagePropertiesDlg::kPropertyColumnWidth,
                      HtmlPreviewImagePropertiesDlg::kValueColumnWidth};
};
Memory& Remembered()
{
    static Memory memory;
    return memory;
}
}  // namespace

// The properties are copied into the dialog, while the document is kept as a plain pointer that
// may be null.
HtmlPreviewImagePropertiesDlg::HtmlPreviewImagePropertiesDlg(DornelDoc* document,
                                                             const HtmlPreviewImageProperties& properties,
                                                             QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_properties(properties), m_pList(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Image Properties"));
    setSizeGripEnabled(true);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setColumnCount(2);
    m_pList->setHeaderLabels({LoadResString(IDS_PROPERTY).ToQString(), LoadResString(IDS_VALUE).ToQString()});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList, 1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    layout->addWidget(buttons);
}

HtmlPreviewImagePropertiesDlg::~HtmlPreviewImagePropertiesDlg()
{
    Memory& memory = Remembered();
    // A dialog that was built but never initialised has no user-chosen geometry, so it must not
    // overwrite the remembered one.
    if (IsInitialised())
    {
        memory.place = geometry();
        memory.columns[0] = m_pList->columnWidth(0);
        memory.columns[1] = m_pList->columnWidth(1);
    }
}

// The caller must replace %1 and %2 with viewport coordinates before running it. Only the topmost
// element at the point counts, so a picture covered by another element answers found: false. The
// src property is the resolved address, not the text of the attribute, which lets FromScript
// recognise local files.
const char* HtmlPreviewImagePropertiesDlg::ElementScript()
{
    return "(function (x, y) {"
           "  var e = document.elementFromPoint(x, y);"
           "  if (!e || e.tagName !== 'IMG') return { found: false };"
           "  return { found: true, src: e.src || '', width: e.width, height: e.height,"
           "           id: e.id || '', title: e.title || '', alt: e.alt || '' };"
           "})(%1, %2)";
}

void HtmlPreviewImagePropertiesDlg::AddRow(UINT nameId, const QString& value)
{
    auto* row = new QTreeWidgetItem(m_pList);
    row->setText(0, LoadResString(nameId).ToQString());
    row->setText(1, value);
}

BOOL HtmlPreviewImagePropertiesDlg::OnInitDialog()
{
    const Memory& memory = Remembered();
    if (memory.place.isValid())
        setGeometry(memory.place);
    m_pList->setColumnWidth(0, memory.columns[0]);
    m_pList->setColumnWidth(1, memory.columns[1]);

    // Without a document the folder is empty, and ShownFile then returns the address unchanged.
    const QString folder = m_pDocument ? m_pDocument->GetHtmlTempExportData().GetFolder().ToQString() : QString();
    if (!m_properties.file.isEmpty())
        AddRow(IDS_FILE, HtmlPreviewImageProperties::ShownFile(m_properties.file, folder));
    if (m_properties.fileSize >= 0)
    {
        CString text;
        // The count goes in as text made from the 64-bit value, so large files are not cut to an
        // int.
        text.Format(LoadResString(IDS_BYTES), CString(QString::number(m_properties.fileSize)));
        AddRow(IDS_FILE_SIZE, text.ToQString());
    }
    const auto pixels = [](int value) {
        CString text;
        text.Format(LoadResString(IDS_PIXELS), value);
        return text.ToQString();
    };
    // Zero is a known size and gets its row; only the -1 of an unknown one is skipped.
    if (m_properties.width >= 0)
        AddRow(IDS_WIDTH, pixels(m_properties.width));
    if (m_properties.height >= 0)
        AddRow(IDS_HEIGHT, pixels(m_properties.height));
    if (!m_properties.id.isEmpty())
        AddRow(IDS_ID, m_properties.id);
    if (!m_properties.title.isEmpty())
        AddRow(IDS_TITLE, m_properties.title);
    if (!m_properties.alt.isEmpty())
        AddRow(IDS_ALT, m_properties.alt);
    return TRUE;
}
