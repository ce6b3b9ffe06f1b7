/*
 * Lets the user pick a main category, one of its sub-categories and a preview type. Refill lists
 * the main categories and then has OnMainSelected list the sub-categories of the current one; it
 * runs when the dialog opens and again on certain hints. Both lists keep each category's id as
 * text in the item data, and the id is parsed back when a chain is needed. The path given to the
 * constructor only preselects entries, and OnOK replaces it with the chosen one.
 */
#include "ui/panels/ObStyleBrowseDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

namespace {

// Preview types by radio index.
constexpr int kTypeOfRadio[] = {0, 3, 2, 1};
// One past the highest real type, so it can't be mistaken for a choice.
constexpr int kNoRadio = 4;
constexpr int kRefillHints[] = {15, 43, 44, 45};

QString IdText(const VCCryptoID& id)
{
    return id.AsString().ToQString();
}

} // namespace

ObStyleBrowseDlg::ObStyleBrowseDlg(DornelDoc* document, const QVector<VCCryptoID>& path, QWidget* parent,
                                   HintManager* hints)
    : VCResourceDialog(IDD, parent), HintObjectNotify(nullptr, hints), m_pDocument(document), m_Path(path),
      m_pMain(new QComboBox(this)), m_pSub(new QListWidget(this)), m_pTypes(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("ObStyleBrowseDlg"));
    setWindowTitle(QStringLiteral("Select Object Style Category"));
    m_pMain->setObjectName(QString::number(IDC_MAIN));
    m_pSub->setObjectName(QString::number(IDC_SUB));
    auto* layout = new QVBoxLayout(this);
    auto* categories = new QGroupBox(QStringLiteral("Categories"), this);
    auto* categoryLayout = new QVBoxLayout(categories);
    categoryLayout->addWidget(m_pMain);
    categoryLayout->addWidget(m_pSub);
    layout->addWidget(categories);
    auto* types = new QGroupBox(QStringLiteral("Preview Type"), this);
    auto* typeLayout = new QVBoxLayout(types);
    // The order must match kTypeOfRadio, because a button's id in the group is its position here.
    // Rounded Rect, for example, has id 1 and so type 3.
    const struct
    {
        UINT id;
        const char16_t* text;
    } radios[] = {{IDC_OBJECT, u"&Object"},
                  {IDC_ROUNDED, u"Rounded Rect"},
                  {IDC_FRAME_TEXT, u"&Frame Text"},
                  {IDC_ART_TEXT, u"&Artistic Text"}};
    int index = 0;
    for (const auto& radio : radios) {
        auto* button = new QRadioButton(QString::fromUtf16(radio.text), types);
        button->setObjectName(QString::number(radio.id));
        m_pTypes->addButton(button, index++);
        typeLayout->addWidget(button);
    }
    layout->addWidget(types);
    layout->addWidget(MakeOkCancelButtons(*this));
    // Clearing and filling the combo box also change its index, so m_bFilling holds back the
    // sub-category listing until the main list is complete.
    connect(m_pMain, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        if (!m_bFilling)
            OnMainSelected();
    });
}

ObStyleBrowseDlg::~ObStyleBrowseDlg() = default;

ObStyleSheet* ObStyleBrowseDlg::DocumentSheet() const
{
    return ObjectStyleHelper::GetDocumentSheet(m_pDocument);
}

// Type 1 is found at index 3 and checks Artistic Text. An unknown type such as 7 matches nothing,
// so radio stays 0 and type 0 is stored.
void ObStyleBrowseDlg::SetPreviewType(int type)
{
    int radio = 0;
    for (int i = 0; i < 4; ++i)
        if (kTypeOfRadio[i] == type)
            radio = i;
    m_nPreviewType = kTypeOfRadio[radio];
    if (QAbstractButton* button = m_pTypes->button(radio))
        button->setChecked(true);
}

int ObStyleBrowseDlg::GetPreviewType() const
{
    // checkedId is -1 when no button is checked, hence the lower bound.
    const int radio = m_pTypes->checkedId();
    return radio >= 0 && radio < 4 ? kTypeOfRadio[radio] : kNoRadio;
}

void ObStyleBrowseDlg::FillMainCategories()
{
    m_bFilling = true;
    m_pMain->clear();
    for (const Category& category : ListCategories(DocumentSheet()))
        m_pMain->addItem(category.name.ToQString(), IdText(category.id));
    // The path runs from the top, so its first id is the main category. An id that is no longer
    // listed leaves the combo box's own selection alone.
    if (!m_Path.isEmpty()) {
        const int found = m_pMain->findData(IdText(m_Path.front()));
        if (found >= 0)
            m_pMain->setCurrentIndex(found);
    }
    m_bFilling = false;
}

void ObStyleBrowseDlg::OnMainSelected()
{
    m_pSub->clear();
    const int index = m_pMain->currentIndex();
    if (index >= 0) {
        VCCryptoID id;
        id.FromString(CString(m_pMain->itemData(index).toString()));
        QVector<VCCryptoID> chain;
        // The sub-categories are looked up by the full chain of ids, not by the main id alone. If
        // no chain is found, the list stays empty and is disabled below.
        if (GetCategoryChain(DocumentSheet(), id, chain))
            for (const Category& sub : ListSubCategories(DocumentSheet(), chain)) {
                auto* item = new QListWidgetItem(sub.name.ToQString(), m_pSub);
                item->setData(Qt::UserRole, IdText(sub.id));
            }
    }
    if (m_pSub->count() == 0) {
        m_pSub->setEnabled(false);
        return;
    }
    m_pSub->setEnabled(true);
    // The first row is the fallback when the path is empty or its last id isn't in this list.
    int chosen = 0;
    if (!m_Path.isEmpty())
        for (int i = 0; i < m_pSub->count(); ++i)
            if (m_pSub->item(i)->data(Qt::UserRole).toString() == IdText(m_Path.back()))
                chosen = i;
    m_pSub->setCurrentRow(chosen);
}

void ObStyleBrowseDlg::Refill()
{
    FillMainCategories();
    if (m_pMain->count() == 0) {
        m_pMain->setEnabled(false);
        m_pSub->clear();
        m_pSub->setEnabled(false);
        return;
    }
    m_pMain->setEnabled(true);
    if (m_pMain->currentIndex() < 0) {
        m_bFilling = true;
        m_pMain->setCurrentIndex(0);
        m_bFilling = false;
    }
    // Called directly because the guard swallowed the index changes made while filling.
    OnMainSelected();
}

BOOL ObStyleBrowseDlg::OnInitDialog()
{
    SetPreviewType(m_nPreviewType);
    Refill();
    // The path must survive until Refill has used it. From here it stays empty until OnOK
    // succeeds, so cancelling leaves GetPath empty and later listings select the first
    // sub-category.
    m_Path.clear();
    return TRUE;
}

// Hints that come before the dialog is initialised can be ignored, since OnInitDialog fills the
// lists anyway.
void ObStyleBrowseDlg::OnHint(int hint, CObject*)
{
    if (!IsInitialised() || std::find(std::begin(kRefillHints), std::end(kRefillHints), hint) == std::end(kRefillHints))
        return;
    Refill();
}

// Without a main category, a selected sub-category or a chain for it, the dialog stays open and
// the members keep their values. The path is built in a local first so that a failed lookup can't
// leave a partial one in m_Path.
void ObStyleBrowseDlg::OnOK()
{
    QListWidgetItem* sub = m_pSub->currentItem();
    if (m_pMain->currentIndex() < 0 || !sub)
        return;
    VCCryptoID id;
    id.FromString(CString(sub->data(Qt::UserRole).toString()));
    QVector<VCCryptoID> path;
    if (!GetCategoryChain(DocumentSheet(), id, path))
        return;
    m_Path = path;
    m_nPreviewType = GetPreviewType();
    VCResourceDialog::OnOK();
}
