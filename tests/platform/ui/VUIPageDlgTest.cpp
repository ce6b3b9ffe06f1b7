#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIPageDlg.h"

namespace {

class CountingPage : public VUIPageDlg
{
public:
    CountingPage(UINT id, bool refuse) : VUIPageDlg(id), m_bRefuse(refuse) {}
    int m_nInits = 0;
    QLineEdit* m_pEdit = nullptr;

protected:
    BOOL OnInitDialog() override
    {
        ++m_nInits;
        m_pEdit = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_pEdit);
        return m_bRefuse ? FALSE : TRUE;
    }

private:
    bool m_bRefuse;
};

// The owner: a dialog whose page area holds one page.
class OwnerDialog : public VCResourceDialog
{
public:
    OwnerDialog() : m_page(*new CountingPage(20143, false)) {}
    int m_nCancels = 0;
    CountingPage& m_page;

protected:
    BOOL OnInitDialog() override
    {
        auto* layout = new QVBoxLayout(this);
        m_page.Create(this);
        layout->addWidget(&m_page);
        m_page.show();
        return TRUE;
    }
    void OnCancel() override
    {
        ++m_nCancels;
        m_page.OnCancel();
        VCResourceDialog::OnCancel();
    }
};

struct CaptionCase
{
    UINT id;
    const char16_t* title;
    const char16_t* description;
};

// The title is the caption up to its first line break and the description
// the rest; a caption without one is both; an id with no caption gives
// empty texts.
TEST(PageDialog, SplitsItsCaptionIntoTitleAndDescription)
{
    const CaptionCase cases[] = {
        {20143, u"General", u"Style Properties"},
        {20340, u"Alignment and Spacing", u"Alignment, Indents and Spacing"},
        {1904, u"Unnamed", u"Unnamed"},
        {1426, u"Cannot find linked resource file", u"%s\nChoose new file or folder?"},
    };
    for (const CaptionCase& c : cases)
    {
        VUIPageDlg page(c.id);
        EXPECT_EQ(page.GetID(), c.id);
        EXPECT_EQ(page.GetTitle(), CString(c.title)) << c.id;
        EXPECT_EQ(page.GetDescription(), CString(c.description)) << c.id;
    }
}

TEST(PageDialog, KeepsItsTreeItemParentPageAndId)
{
    QTreeWidget tree;
    auto* item = new QTreeWidgetItem(&tree);
    VUIPageDlg parent(20143);
    VUIPageDlg page(20144);
    page.SetTreeItem(item);
    page.SetParentTreePage(&parent);
    page.SetID(20145);
    EXPECT_EQ(page.GetTreeItem(), item);
    EXPECT_EQ(page.GetParentTreePage(), &parent);
    EXPECT_EQ(page.GetID(), 20145u);
    // The texts stay those of the template it was made from.
    EXPECT_EQ(page.GetTitle(), CString(u"Styles"));
}

// Create embeds the page as a hidden child and sets its controls up once;
// a refusing page answers false.
TEST(PageDialog, CreateEmbedsThePageAndInitialisesItOnce)
{
    QWidget host;
    CountingPage page(20143, false);
    EXPECT_TRUE(page.Create(&host));
    EXPECT_FALSE(page.isWindow());
    EXPECT_EQ(page.parentWidget(), &host);
    EXPECT_TRUE(page.isHidden());
    page.InitDialog();
    EXPECT_EQ(page.m_nInits, 1);

    CountingPage refusing(20144, true);
    EXPECT_FALSE(refusing.Create(&host));
}

// Escape inside an embedded page cancels the owning dialog and not the page
// alone; the page's own OK and Cancel leave it in place.
TEST(PageDialog, EscapeInsideAPageReachesTheOwner)
{
    OwnerDialog owner;
    owner.InitDialog();
    CountingPage& page = owner.m_page;
    owner.show();
    page.OnOK();
    EXPECT_FALSE(page.IsEnded());
    EXPECT_TRUE(page.isVisible());

    page.m_pEdit->setFocus();
    QTest::keyClick(page.m_pEdit, Qt::Key_Escape);
    EXPECT_EQ(owner.m_nCancels, 1);
    EXPECT_TRUE(owner.IsEnded());
    EXPECT_EQ(owner.GetEndResult(), IDCANCEL);
    EXPECT_FALSE(page.IsEnded());
}

// A page run on its own is an ordinary dialog.
TEST(PageDialog, AStandAlonePageEndsLikeADialog)
{
    ScriptedDialogs scripted;
    scripted.AnswerOK();
    CountingPage page(20143, false);
    EXPECT_EQ(page.DoModal(), IDOK);
    EXPECT_EQ(page.m_nInits, 1);
}

} // namespace
