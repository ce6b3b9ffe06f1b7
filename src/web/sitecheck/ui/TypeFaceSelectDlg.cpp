/*
 * Lets the user pick a web-safe face for each font and remembers the choices. SetFonts fills m_Map
 * from the shared replacement table or a computed match, and must run before OnInitDialog turns
 * that map into table rows. Editing changes the cell text only; OnOK reads the cells back into
 * both m_Map and the shared table, so a later dialog starts from them. An empty face stands for
 * keeping the font and appears on screen as the "[Do not change]" label.
 */
#include "web/sitecheck/ui/TypeFaceSelectDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "web/sitecheck/FontReplacements.h"

namespace {

CString DoNotChange()
{
    return LoadResString(TypeFaceSelectDlg::IDS_DO_NOT_CHANGE);
}

// The second column is chosen from the web-safe faces, sorted, and
// "[Do not change]".
class FaceDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* combo = new QComboBox(parent);
        QStringList faces;
        for (const CString& face : GetWebSafeFonts())
            faces << face.ToQString();
        // Added before the sort, so the label takes its place by the same case-blind order as the
        // faces.
        faces << DoNotChange().ToQString();
        faces.sort(Qt::CaseInsensitive);
        combo->addItems(faces);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = static_cast<QComboBox*>(editor);
        const QString current = index.data().toString();
        // The first entry that begins with the cell's text wins. As the list is sorted, "Arial" is
        // met before "Arial Black"; with no match the combo stays on its first entry.
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(current, Qt::CaseInsensitive))
            {
                combo->setCurrentIndex(i);
                return;
            }
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

} // namespace

TypeFaceSelectDlg::TypeFaceSelectDlg(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("Replace Fonts"));
    auto* layout = new QVBoxLayout(this);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QString::number(IDC_LABEL));
    m_pLabel->setWordWrap(true);
    layout->addWidget(m_pLabel);
    m_pList = new QTableWidget(0, 2, this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->verticalHeader()->hide();
    // The view does not take ownership of a column delegate, so the list is also its parent.
    m_pList->setItemDelegateForColumn(1, new FaceDelegate(m_pList));
    layout->addWidget(m_pList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(MakeOkCancelButtons(*this));
    layout->addLayout(buttons);
    resize(420, 320);
}

void TypeFaceSelectDlg::SetFonts(const std::vector<CString>& fonts)
{
    const std::vector<CString> safe = GetWebSafeFonts();
    const std::map<CString, CString>& table = GetFontReplacements();
    for (const CString& font : fonts)
    {
        // An empty face in the table also counts as known, so an earlier choice to keep the font
        // is not matched anew.
        const auto known = table.find(font);
        m_Map[font] = known != table.end() ? known->second : FindWebSafeMatch(font, safe);
    }
}

CString TypeFaceSelectDlg::FindWebSafeMatch(const CString& font, const std::vector<CString>& safeFaces)
{
    LOGFONT wanted;
    if (!VCInstalledFonts::GetLogFont(font, wanted))
        return CString();
    CString best;
    int bestScore = 0;
    for (const CString& face : safeFaces)
    {
        LOGFONT candidate;
        if (!VCInstalledFonts::GetLogFont(face, candidate))
            continue;
        // One point each for charset, pitch (low two bits) and family (the other bits), three at
        // most. A font with 0x22 against a face with 0x12 and the same charset scores 2: the pitch
        // bits agree, the family bits differ.
        int score = 0;
        score += candidate.lfCharSet == wanted.lfCharSet ? 1 : 0;
        score += (candidate.lfPitchAndFamily & 0x03) == (wanted.lfPitchAndFamily & 0x03) ? 1 : 0;
        score += (candidate.lfPitchAndFamily & 0xFC) == (wanted.lfPitchAndFamily & 0xFC) ? 1 : 0;
        // Strictly greater, so a tie keeps the earlier face and a score of 0 never picks one.
        if (score > bestScore)
        {
            bestScore = score;
            best = candidate.lfFaceName;
        }
    }
    return best;
}

BOOL TypeFaceSelectDlg::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    m_pLabel->setText(LoadResStringWithPlaceholders(IDC_LABEL).ToQString());
    m_pList->setHorizontalHeaderLabels(
        {LoadResString(IDS_CURRENT_FONT).ToQString(), LoadResString(IDS_WEB_SAFE_FONT).ToQString()});
    // The dialog is not shown yet: its layout gives the list its size now,
    // and the viewport's own size would still be the default one.
    if (QLayout* own = layout())
        own->activate();
    const int half = m_pList->maximumViewportSize().width() / 2;
    m_pList->setColumnWidth(0, half);
    m_pList->horizontalHeader()->setStretchLastSection(true);
    m_pList->setRowCount(0);
    for (const auto& [font, face] : m_Map)
    {
        const int row = m_pList->rowCount();
        m_pList->insertRow(row);
        auto* name = new QTableWidgetItem(font.ToQString());
        // Only the face column can be edited; OnOK uses the font name as its key.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        m_pList->setItem(row, 0, name);
        m_pList->setItem(row, 1, new QTableWidgetItem((face.IsEmpty() ? DoNotChange() : face).ToQString()));
    }
    return TRUE;
}

void TypeFaceSelectDlg::ChooseFace(int row, const CString& face)
{
    if (QTableWidgetItem* item = m_pList->item(row, 1))
        item->setText(face.ToQString());
}

void TypeFaceSelectDlg::OnOK()
{
    VCResourceDialog::OnOK();
    std::map<CString, CString>& table = GetFontReplacements();
    for (int row = 0; row < m_pList->rowCount(); ++row)
    {
        const CString font(m_pList->item(row, 0)->text());
        const CString face(m_pList->item(row, 1)->text());
        // The label is turned back into the empty face, so its text is not stored as a face name.
        const CString chosen = face == DoNotChange() ? CString() : face;
        table[font] = chosen;
        m_Map[font] = chosen;
    }
}
