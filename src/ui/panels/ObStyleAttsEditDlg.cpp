/*
 * Edits its own copy of a style, with a tree of attributes beside previews, a name and a category.
 * The constructor copies the style and builds and connects the controls; OnInitDialog then fills
 * them, and the tree and previews share m_pStyle from there on. An edit changes that style, after
 * which Refresh passes it to the previews again and redraws those of the current page. The
 * category is kept as a path of ids in m_Path, which the browse dialog replaces and
 * UpdateCategoryText turns into a name.
 */
#include "ui/panels/ObStyleAttsEditDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/ui/services/DialogButtons.h"
#include "ui/previews/ObStyleAttPreview_ArtText.h"
#include "ui/previews/ObStyleAttPreview_FrameText.h"
#include "ui/previews/ObStyleAttPreview_Object.h"
#include "ui/panels/ObStyleAttsEditTree.h"
#include "ui/panels/ObStyleBrowseDlg.h"
#include "ui/panels/ObjectStyleHelper.h"

// Shared by every instance for as long as the program runs. It is invalid until a dialog has
// closed once, so the first one opens at its default place.
QRect ObStyleAttsEditDlg::s_lastGeometry;

namespace {

// Each preview with its caption and page, in the order of their places.
struct PreviewPlace
{
    UINT preview;
    UINT caption;
    // Compared with the index of the current tab. Places may share a page, as the two for Artistic
    // Text do.
    int page;
    const char16_t* text;
};
// The smallest a preview window is shown.
constexpr int kPreviewSide = 120;

// The constructor appends a preview and a caption for each row in this order, and ShowPage pairs
// them with the rows by index, so nothing else may be added to those two lists.
constexpr PreviewPlace kPlaces[] = {
    {ObStyleAttsEditDlg::IDC_PREVIEW_OBJECT, ObStyleAttsEditDlg::IDC_CAPTION_OBJECT, ObStyleAttsEditDlg::kObjectPage,
     u"This is a preview of a graphic object after applying the defined style."},
    {ObStyleAttsEditDlg::IDC_PREVIEW_ART_TEXT, ObStyleAttsEditDlg::IDC_CAPTION_ART_TEXT,
     ObStyleAttsEditDlg::kArtTextPage, u"This preview shows the defined style applied to an Artistic Text object."},
    {ObStyleAttsEditDlg::IDC_PREVIEW_ART_SELECTION, ObStyleAttsEditDlg::IDC_CAPTION_ART_SELECTION,
     ObStyleAttsEditDlg::kArtTextPage,
     u"This preview shows the defined style applied to a text selection within an Artistic Text object."},
    {ObStyleAttsEditDlg::IDC_PREVIEW_FRAME_TEXT, ObStyleAttsEditDlg::IDC_CAPTION_FRAME_TEXT,
     ObStyleAttsEditDlg::kFrameTextPage, u"This preview shows the defined style applied to a Frame object."},
};

// A main category stands for its first sub-category, which joins the path.
CString CategoryText(ObStyleCategory* category, QVector<VCCryptoID>& path)
{
    if (!category)
        return CString();
    // A path of one id means a main category. With M as the path and S as its first sub-category,
    // the caller's path becomes M, S and the name of S is returned. A main category without
    // sub-categories gives an empty text, which the caller takes as not found.
    if (path.size() == 1) {
        ObStyleCategory* first = category->GetCategoryCount() > 0 ? category->GetCategory(0) : nullptr;
        if (!first)
            return CString();
        path.append(first->GetId());
        return first->GetName();
    }
    return category->GetName();
}

} // namespace

ObStyleAttsEditDlg::ObStyleAttsEditDlg(const ObStyle& style, DornelDoc* document, Selection* selected,
                                       const QVector<VCCryptoID>* path, QWidget* parent, HintManager* hints)
    : VCResourceDialog(IDD, parent), m_pStyle(new ObStyle(style)), m_pDocument(document), m_pHints(hints),
      m_nPreviewType(int(style.GetPreviewStyle())), m_pTree(new ObStyleAttsEditTree(this)),
      m_pTabs(new QTabBar(this)), m_pName(new QLineEdit(this)), m_pCategory(new QLineEdit(this)),
      m_pEditButton(new QPushButton(QStringLiteral("&Edit..."), this))
{
    setObjectName(QStringLiteral("ObStyleAttsEditDlg"));
    setWindowTitle(QStringLiteral("Style Attributes Editor"));
    setSizeGripEnabled(true);
    // A path from the caller wins. Without one the default category is looked up in the
    // application sheet, but only if there is a document, since UpdateCategoryText shows no
    // category without it.
    if (path)
        m_Path = *path;
    else if (document)
        if (ObStyleSheet* application = ObStyleSheet::GetApplicationSheet())
            application->GetCategoryPath(VCCryptoID::GetDefaultCatId(), m_Path);
    // Only the first selected object decides which page opens. With no selection, or an object of
    // another kind, m_nStartPage keeps its initial value.
    if (DrawObject* first = selected && selected->GetCount() > 0 ? selected->GetAt(0) : nullptr) {
        if (DrawObject::IsKindOfNamed(first, "ArtTextObject"))
            m_nStartPage = kArtTextPage;
        else if (DrawObject::IsKindOfNamed(first, "TextObject"))
            m_nStartPage = kFrameTextPage;
    }

    m_pTabs->setObjectName(QString::number(IDC_TABS));
    m_pName->setObjectName(QString::number(IDC_NAME));
    m_pCategory->setObjectName(QString::number(IDC_CATEGORY));
    m_pCategory->setReadOnly(true);
    m_pEditButton->setObjectName(QString::number(IDC_EDIT));
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QString::number(IDC_BROWSE));

    auto* right = new QVBoxLayout;
    right->addWidget(m_pTabs);
    std::vector<DrawObject*> objects;
    // The test of selected is part of the loop condition, so without a selection the object
    // preview simply gets an empty list.
    for (int i = 0; selected && i < selected->GetCount(); ++i)
        objects.push_back(selected->GetAt(i));
    for (const PreviewPlace& place : kPlaces) {
        ObStyleAttPreviewWnd* preview = nullptr;
        if (place.preview == IDC_PREVIEW_OBJECT)
            preview = new ObStyleAttPreview_Object(objects, this);
        else if (place.preview == IDC_PREVIEW_FRAME_TEXT)
            preview = new ObStyleAttPreview_FrameText(this);
        else
            // The whole object, or the style as it reaches selected text.
            preview = new ObStyleAttPreview_ArtText(place.preview == IDC_PREVIEW_ART_TEXT ? 1 : 0, this);
        preview->setObjectName(QString::number(place.preview));
        preview->setMinimumSize(kPreviewSide, kPreviewSide);
        // Previews and captions start hidden, and ShowPage reveals those of the chosen page.
        preview->hide();
        auto* caption = new QLabel(QString::fromUtf16(place.text), this);
        caption->setObjectName(QString::number(place.caption));
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        caption->hide();
        // Previews have a stretch of 1 and captions none, so the spare height goes to the
        // previews; the two on the Artistic Text page share it evenly.
        right->addWidget(preview, 1);
        right->addWidget(caption);
        m_Previews.append(preview);
        m_Captions.append(caption);
    }
    auto* properties = new QGroupBox(QStringLiteral("Style Properties"), this);
    properties->setObjectName(QString::number(IDC_PROPERTIES));
    auto* grid = new QGridLayout(properties);
    auto* nameLabel = new QLabel(QStringLiteral("Name:"), properties);
    nameLabel->setObjectName(QStringLiteral("26835"));
    auto* categoryLabel = new QLabel(QStringLiteral("Category:"), properties);
    categoryLabel->setObjectName(QStringLiteral("26836"));
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_pName, 0, 1, 1, 2);
    grid->addWidget(categoryLabel, 1, 0);
    grid->addWidget(m_pCategory, 1, 1);
    grid->addWidget(browse, 1, 2);
    grid->addWidget(m_pEditButton, 2, 2);
    right->addWidget(properties);

    auto* top = new QHBoxLayout;
    top->addWidget(m_pTree, 1);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    auto* buttons = MakeOkCancelButtons(*this);
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QString::number(IDC_HELP));
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pEditButton, &QPushButton::clicked, this, [this] { EditSelectedItem(); });
    // The program has no help viewer: Help shows nothing.
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int page) { ShowPage(page); });
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { UpdateEditButton(); });
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        // EditSelectedItem works on the current item, so the clicked one has to become current
        // first.
        m_pTree->setCurrentItem(item);
        EditSelectedItem();
    });
    // The label follows the typing, so that a refresh keeps what was typed.
    connect(m_pName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_pStyle->SetLabel(CString(text)); });
    // This covers changes made within the tree; EditSelectedItem calls Refresh itself.
    m_pTree->SetChangedHandler([this] { Refresh(); });
}

ObStyleAttsEditDlg::~ObStyleAttsEditDlg() = default;

BOOL ObStyleAttsEditDlg::OnInitDialog()
{
    if (s_lastGeometry.isValid())
        setGeometry(s_lastGeometry);
    // The tab index is used as the page number, so the tabs must stay in the order of the page
    // constants. Qt makes the first tab current as it is added, so ShowPage can already run here.
    for (const char16_t* page : {u"Object", u"Artistic Text", u"Frame Text"})
        m_pTabs->addTab(QString::fromUtf16(page));
    m_pName->setText(m_pStyle->GetLabel().ToQString());
    UpdateCategoryText();
    m_pTree->SetDocument(m_pDocument);
    m_pTree->SetStyle(m_pStyle.get());
    for (ObStyleAttPreviewWnd* preview : m_Previews)
        preview->SetAttributes(m_pStyle.get());
    m_pTabs->setCurrentIndex(m_nStartPage);
    // setCurrentIndex signals only a real change, so this call makes sure the start page is shown
    // even when its tab was current already.
    ShowPage(m_nStartPage);
    // The tree has the keyboard: a row is found by typing its name and
    // ticked with the space bar.
    if (m_pTree->topLevelItemCount() > 0)
        m_pTree->setCurrentItem(m_pTree->topLevelItem(0));
    m_pTree->setFocus(Qt::OtherFocusReason);
    UpdateEditButton();
    return TRUE;
}

void ObStyleAttsEditDlg::done(int result)
{
    // Accepting and rejecting a QDialog both end here, so the place and size are kept whichever
    // way it closes.
    s_lastGeometry = geometry();
    VCResourceDialog::done(result);
}

void ObStyleAttsEditDlg::OnOK()
{
    // m_strName is taken only on OK, whereas the label in m_pStyle has followed the typing all
    // along.
    m_strName = CString(m_pName->text());
    VCResourceDialog::OnOK();
}

int ObStyleAttsEditDlg::GetCurrentPage() const
{
    return m_pTabs->currentIndex();
}

ObStyleAttPreviewWnd* ObStyleAttsEditDlg::GetPreview(UINT controlId) const
{
    // Previews are found by the object name the constructor gave them, the id in decimal; an
    // unknown id gives null.
    for (ObStyleAttPreviewWnd* preview : m_Previews)
        if (preview->objectName() == QString::number(controlId))
            return preview;
    return nullptr;
}

void ObStyleAttsEditDlg::ShowPage(int page)
{
    for (int i = 0; i < m_Previews.size(); ++i) {
        // A page that matches no row, such as the -1 of a tab bar without tabs, hides everything.
        // Only the previews shown are redrawn; the others catch up when their page is chosen.
        const bool shown = kPlaces[i].page == page;
        m_Previews[i]->setVisible(shown);
        m_Captions[i]->setVisible(shown);
        if (shown) {
            // The style may have changed in place since the last picture.
            m_Previews[i]->SetAttributes(m_pStyle.get());
            m_Previews[i]->UpdatePreview();
        }
    }
}

void ObStyleAttsEditDlg::UpdateCategoryText()
{
    CString text;
    if (m_pDocument && !m_Path.isEmpty()) {
        // The lookups work on a copy, because CategoryText may lengthen the path even when the
        // name it returns is empty.
        QVector<VCCryptoID> path = m_Path;
        text = CategoryText(ObjectStyleHelper::GetDocumentSheet(m_pDocument)
                                ? ObjectStyleHelper::GetDocumentSheet(m_pDocument)->FindCategory(path)
                                : nullptr,
                            path);
        if (text.IsEmpty()) {
            // The second try starts again from the unchanged path. It asks the application sheet
            // and searches by the last id alone, where the document's sheet was given the whole
            // path.
            path = m_Path;
            ObStyleSheet* application = ObStyleSheet::GetApplicationSheet();
            text = CategoryText(application ? application->FindCategoryDeep(path.back()) : nullptr, path);
        }
        // Only a path that led to a name is kept. If both lookups fail, the field is blank but
        // m_Path stays as it was.
        if (!text.IsEmpty())
            m_Path = path;
    }
    m_pCategory->setText(text.ToQString());
}

bool ObStyleAttsEditDlg::CanEditSelectedItem() const
{
    const ObStyleAtt* attribute = ObStyleAttsEditTree::AttributeOf(m_pTree->currentItem());
    // A document is required because EditSelectedItem attaches the style to it for the edit. With
    // no current row there is no attribute, and the answer is false.
    return m_pTree->GetDocument() && attribute && attribute->IsEditable();
}

void ObStyleAttsEditDlg::UpdateEditButton()
{
    m_pEditButton->setEnabled(CanEditSelectedItem());
}

void ObStyleAttsEditDlg::EditSelectedItem()
{
    // The test is repeated here because a double click arrives without passing through the button
    // and its enabled state.
    if (!CanEditSelectedItem())
        return;
    ObStyleAtt* attribute = ObStyleAttsEditTree::AttributeOf(m_pTree->currentItem());
    // The style belongs to the document only while Edit runs. It is detached before the result is
    // looked at, so a cancelled edit leaves it detached too.
    m_pStyle->SetDocument(m_pDocument);
    const bool changed = attribute->Edit(*m_pStyle);
    m_pStyle->SetDocument(nullptr);
    if (!changed)
        return;
    // Pictures stored with the style show it before the edit, so they are dropped before the
    // previews are drawn again.
    m_pStyle->ClearPreviews();
    Refresh();
    m_pTree->RefreshValues();
    ShowPage(GetCurrentPage());
}

void ObStyleAttsEditDlg::Refresh()
{
    // setText does not emit textEdited, so this does not run the handler that writes the label
    // back to the style.
    m_pName->setText(m_pStyle->GetLabel().ToQString());
    for (ObStyleAttPreviewWnd* preview : m_Previews)
        preview->SetAttributes(m_pStyle.get());
    // The edit may have changed the preview style, and OnBrowse starts from this value.
    m_nPreviewType = int(m_pStyle->GetPreviewStyle());
    ShowPage(GetCurrentPage());
}

void ObStyleAttsEditDlg::OnBrowse()
{
    ObStyleBrowseDlg browse(m_pDocument, m_Path, this, m_pHints);
    browse.SetPreviewType(m_nPreviewType);
    // A cancelled browse leaves the path, the preview type and the style untouched.
    if (browse.DoModal() != IDOK)
        return;
    m_Path = browse.GetPath();
    m_nPreviewType = browse.GetPreviewType();
    UpdateCategoryText();
    // This must come before Refresh, which reads m_nPreviewType back from the style and would
    // otherwise undo the choice just made.
    m_pStyle->SetPreviewStyle(DWORD(m_nPreviewType));
    m_pStyle->ClearPreviews();
    Refresh();
}
