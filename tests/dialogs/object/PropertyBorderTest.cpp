#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <memory>
#include <vector>

#include "commands/SelectionCmd.h"
#include "dialogs/object/PropertyBorder.h"
#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "support/ShippedBorderDesigns.h"
#include "support/document/DocumentFixture.h"

namespace {

// The border page over the fixture's A and B with their borders gathered
// (null for none), shown, and its OK pressed after the action; the commands
// it queued run over both objects.
class PropertyBorderTest : public ::testing::Test
{
protected:
    void Give(const char16_t* label, const Border* border) { m_site.Find(label)->SetBorder(border); }
    PropertyBorder& Open()
    {
        m_page = std::make_unique<PropertyBorder>(&m_site.GetDocument());
        for (const char16_t* label : {u"A", u"B"})
            m_page->Gather(m_site.Find(label)->GetBorder());
        EXPECT_TRUE(m_page->InitDialog());
        return *m_page;
    }
    // OK: how many commands were queued; they are run.
    size_t PressOk()
    {
        m_page->OnOK();
        std::vector<std::unique_ptr<SelectionCmd>> commands = m_page->TakeCommands();
        Selection selection = m_site.Select({u"A", u"B"});
        for (const auto& command : commands)
            command->Do(&selection);
        return commands.size();
    }
    static void PickSide(PropertyBorder& page, const QString& design)
    {
        page.GetSideList()->setCurrentIndex(page.GetSideList()->findText(design));
        page.OnSideChanged();
    }

    ShippedBorderDesigns m_designs;
    DocumentFixture m_site;
    std::unique_ptr<PropertyBorder> m_page;
};

} // namespace

// Borders alike on both objects: every attribute is common, and OK without
// a change queues nothing.
TEST_F(PropertyBorderTest, AlikeBordersAreAllCommonAndOkWithoutAChangeQueuesNothing)
{
    const Border beads = BeadsBorder(9000);
    Give(u"A", &beads);
    Give(u"B", &beads);
    PropertyBorder& page = Open();
    EXPECT_EQ(page.GetCommonMask(), unsigned(PropertyBorder::CommonAll));
    EXPECT_EQ(page.GetSideList()->currentText(), QStringLiteral("Beads"));
    EXPECT_EQ(PressOk(), 0u);
    EXPECT_EQ(page.GetCommands().size(), 0u);
}

// Borders differing only in weight leave the weight box empty; a new
// design with the box still empty keeps each object's own weight.
TEST_F(PropertyBorderTest, AnUndecidedWeightStaysEachObjectsOwn)
{
    const Border thin = BeadsBorder(9000), thick = BeadsBorder(18000);
    Give(u"A", &thin);
    Give(u"B", &thick);
    PropertyBorder& page = Open();
    EXPECT_EQ(page.GetCommonMask(), unsigned(PropertyBorder::CommonAll & ~PropertyBorder::CommonWeight));
    EXPECT_TRUE(page.GetWeightEdit()->text().isEmpty());
    PickSide(page, QStringLiteral("Ribbon"));
    // Keep-same: the corner follows the side and its list stays disabled.
    EXPECT_EQ(page.GetCornerList()->currentText(), QStringLiteral("Ribbon"));
    EXPECT_FALSE(page.GetCornerList()->isEnabled());
    ASSERT_EQ(PressOk(), 1u);
    const struct
    {
        const char16_t* label;
        int weight;
    } expected[] = {{u"A", 9000}, {u"B", 18000}};
    for (const auto& e : expected) {
        const Border* border = m_site.Find(e.label)->GetBorder();
        ASSERT_NE(border, nullptr);
        EXPECT_EQ(border->GetSideName(), CString(u"Ribbon"));
        EXPECT_EQ(border->GetCornerName(), CString(u"Ribbon"));
        EXPECT_EQ(border->GetWidth(), e.weight);
    }
}

// Both lists on "None": the weight is off and OK removes the borders.
TEST_F(PropertyBorderTest, NoneOnBothListsRemovesTheBorders)
{
    const Border beads = BeadsBorder(9000);
    Give(u"A", &beads);
    Give(u"B", &beads);
    PropertyBorder& page = Open();
    page.GetSideList()->setCurrentIndex(0);
    page.OnSideChanged();
    EXPECT_EQ(page.GetCornerList()->currentIndex(), 0);
    EXPECT_FALSE(page.GetWeightEdit()->isEnabled());
    ASSERT_EQ(PressOk(), 1u);
    EXPECT_EQ(m_site.Find(u"A")->GetBorder(), nullptr);
    EXPECT_EQ(m_site.Find(u"B")->GetBorder(), nullptr);
}

// Several weight steps in a row draw the preview once, after the pause.
TEST_F(PropertyBorderTest, SpinStepsWaitForThePauseBeforeTheyRedraw)
{
    const Border beads = BeadsBorder(9000);
    Give(u"A", &beads);
    Give(u"B", &beads);
    PropertyBorder& page = Open();
    EXPECT_FALSE(page.IsPreviewPending());
    page.OnWeightStepped();
    page.OnWeightStepped();
    EXPECT_TRUE(page.IsPreviewPending());
    // Cancel stops the pending redraw.
    page.OnCancel();
    EXPECT_FALSE(page.IsPreviewPending());
}

// A label's "&" marks its mnemonic: each such label has the control it
// names as its buddy, so the ampersand is never shown as text.
TEST_F(PropertyBorderTest, EveryMnemonicLabelNamesItsControl)
{
    PropertyBorder& page = Open();
    int labels = 0;
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!text.contains(QLatin1Char('&')) || text.contains(QStringLiteral("&&")))
            continue;
        ++labels;
        EXPECT_TRUE(label->buddy()) << text.toStdString();
    }
    EXPECT_GE(labels, 3);
}
