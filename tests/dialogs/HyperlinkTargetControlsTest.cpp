// The frame part of the link target controls: the site's active inline
// frames as "page : frame", the entries before them, what is enabled, and
// the frame the target keeps.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "dialogs/HyperlinkTargetControls.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/IFrameObject.h"

namespace {

// Copies the combo's entries in index order, so an expected list also fixes the indexes used with
// setCurrentIndex.
QStringList Entries(const QComboBox& combo)
{
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    return entries;
}

// Holds a document and one set of frame widgets. The controls objects made by a test are all bound
// to these same widgets, so a second one finds the combo as the first left it and has to fill it
// afresh.
class HyperlinkTargetControlsTest : public ::testing::Test
{
protected:
    HyperlinkTargetControlsTest()
    {
        // The window is the parent and deletes the widgets; the plain pointers below just refer to
        // them.
        m_pLabel = new QLabel(QStringLiteral("Frame:"), &m_window);
        m_pFrames = new QComboBox(&m_window);
        m_pCheck = new QCheckBox(&m_window);
    }

    DornelDoc& Doc() { return m_fixture.GetDocument(); }
    // Names are asked from the document, so that the expected entries do not depend on how pages
    // are named by default.
    QString PageName(int page) { return Doc().GetSpreadOfPage(page)->GetPageProperties()->GetPageName().ToQString(); }
    // A target keeps the number of the spread, not the page index used in these tests, so expected
    // values go through this conversion.
    int SpreadNumber(int page) { return Doc().GetSpreadOfPage(page)->GetSpreadNumber(); }

    // Adds an inline frame with the given id to the page's spread. An inactive frame is on the
    // page all the same, but does not count for the frame combo.
    void AddFrame(int page, const char16_t* id, bool active = true)
    {
        auto* frame = new IFrameObject;
        frame->SetObjectID(CString(id));
        frame->SetActive(active);
        Doc().GetSpreadOfPage(page)->GetNextLayer()->AddObject(frame, true);
    }

    // Controls for a link on the spread, bound to the frame combo only.
    std::unique_ptr<HyperlinkTargetControls> Controls(Spread* spread, bool offerDefault, bool skipOwnPage)
    {
        // Null for the type and name combos: these controls work with the frame part alone. The
        // link's source and the widgets are set here, while the combo is filled later by
        // OnInitDialog.
        auto controls = std::make_unique<HyperlinkTargetControls>(nullptr, nullptr, false);
        controls->SetLinkSource(&Doc(), spread);
        controls->SetFrameControls(m_pLabel, m_pFrames, m_pCheck, offerDefault, skipOwnPage);
        return controls;
    }

    // Declared first and therefore destroyed last, so the document outlives the window and its
    // widgets.
    DocumentFixture m_fixture;
    QWidget m_window;
    QLabel* m_pLabel;
    QComboBox* m_pFrames;
    QCheckBox* m_pCheck;
};

} // namespace

TEST_F(HyperlinkTargetControlsTest, WithoutActiveFramesTheFrameChoiceStaysDisabled)
{
    AddFrame(1, u"hidden", false);
    // The second round uses the combo filled by the first one. An exact list of "Default" and
    // "None" shows that the old entries were cleared.
    for (const bool offerDefault : {false, true}) {
        auto controls = Controls(Doc().GetSpreadOfPage(0), offerDefault, false);
        controls->OnInitDialog();
        EXPECT_EQ(Entries(*m_pFrames), offerDefault ? QStringList({QStringLiteral("Default"), QStringLiteral("None")})
                                                    : QStringList({QStringLiteral("None")}));
        EXPECT_FALSE(m_pFrames->isEnabled());
        EXPECT_FALSE(m_pLabel->isEnabled());
        EXPECT_FALSE(m_pCheck->isEnabled());
        controls->OnOK();
        // The value -1 stands for no frame. It is expected in both rounds, so "None" is the choice
        // even when "Default" stands before it.
        EXPECT_EQ(controls->GetTarget().GetActiveFramePage(), -1);
    }
}

TEST_F(HyperlinkTargetControlsTest, FramesAreListedByPageAndTheLinksOwnPageLeftOutWhenAsked)
{
    AddFrame(0, u"own");
    AddFrame(1, u"news");
    AddFrame(2, u"side");
    const QString own = PageName(0) + QStringLiteral(" : own");
    const QString news = PageName(1) + QStringLiteral(" : news");
    const QString side = PageName(2) + QStringLiteral(" : side");
    {
        // The link is on page 0 and its own page is to be left out, so "own" is missing while the
        // frames of the other two pages remain.
        auto controls = Controls(Doc().GetSpreadOfPage(0), false, true);
        controls->OnInitDialog();
        EXPECT_EQ(Entries(*m_pFrames), QStringList({QStringLiteral("None"), news, side}));
        EXPECT_TRUE(m_pFrames->isEnabled());
        EXPECT_TRUE(m_pLabel->isEnabled());
        EXPECT_FALSE(m_pCheck->isEnabled()) << "None is selected";
        // The entries are "None", news and side, so index 2 is the frame on page 2. The check box
        // becomes available with this choice.
        m_pFrames->setCurrentIndex(2);
        EXPECT_TRUE(m_pCheck->isEnabled()) << "a real frame is selected";
        // This switch overrides the rest: the combo goes off although frames are listed and one is
        // selected.
        controls->EnableFrameControls(false);
        EXPECT_FALSE(m_pFrames->isEnabled());
    }
    {
        // A link on a master page is shown on every page: every frame is offered.
        auto controls = Controls(Doc().GetMasterSpread(0), true, true);
        // The request to leave out the own page is still set, but a master spread is not one of
        // the listed pages, so it has no effect here.
        controls->OnInitDialog();
        EXPECT_EQ(Entries(*m_pFrames), QStringList({QStringLiteral("Default"), QStringLiteral("None"), own, news, side}));
    }
}

TEST_F(HyperlinkTargetControlsTest, TheTargetKeepsTheChosenFrameAndTheCheckBoxOnlyForARealFrame)
{
    AddFrame(1, u"news");
    AddFrame(2, u"side");
    auto controls = Controls(Doc().GetSpreadOfPage(0), true, false);
    // The frame is given by spread number and id together; both are needed to find its entry in
    // the combo.
    controls->SetTarget(HyperlinkTarget(HyperlinkTarget::Self, nullptr, SpreadNumber(2), u"side"));
    // Target and check state have to be set before OnInitDialog, which brings them into the
    // widgets.
    controls->SetFrameCheck(true);
    controls->OnInitDialog();
    EXPECT_EQ(m_pFrames->currentText(), PageName(2) + QStringLiteral(" : side")) << "the link's frame is found again";
    EXPECT_TRUE(m_pCheck->isChecked());
    controls->OnOK();
    HyperlinkTarget target = controls->GetTarget();
    EXPECT_EQ(target.GetActiveFramePage(), SpreadNumber(2));
    EXPECT_EQ(target.GetActiveFrame().ToQString(), QStringLiteral("side"));
    EXPECT_TRUE(controls->GetFrameCheck());

    struct Row
    {
        const char* entry;
        int page;
    };
    // The two entries that are not frames have their own negative values, -2 and -1, which cannot
    // be mistaken for a spread number.
    const Row rows[] = {{"Default", -2}, {"None", -1}};
    for (const Row& row : rows) {
        m_pFrames->setCurrentIndex(m_pFrames->findText(QString::fromLatin1(row.entry)));
        // Qt lets code check a box even when it is disabled, so the state is forced here and OnOK
        // has to drop it.
        m_pCheck->setChecked(true);
        // OnOK may run repeatedly on one object; it reads the combo anew, so the frame stored
        // earlier must not remain in the target.
        controls->OnOK();
        target = controls->GetTarget();
        EXPECT_EQ(target.GetActiveFramePage(), row.page) << row.entry;
        EXPECT_TRUE(target.GetActiveFrame().IsEmpty()) << row.entry;
        EXPECT_FALSE(controls->GetFrameCheck()) << row.entry << ": the box counts only for a frame";
    }
}

// A picker without a frame combo, as the hyperlink dialog's: the named
// windows also offer the ids of the inline frames on the link's page; a name
// chosen among them is an inline-frame target, which follows a renamed frame;
// a link of no page is offered none. A loaded inline-frame target and a
// loaded active frame survive OK.
TEST_F(HyperlinkTargetControlsTest, ThePagesInlineFramesAreNamedWindowsThatMakeFrameTargets)
{
    // Not active on purpose: a named window target can be an inline frame that is inactive, unlike
    // the entries of the frame combo.
    AddFrame(0, u"news", false);
    // On another page, so it must not turn up among the names offered for a link on page 0.
    AddFrame(1, u"elsewhere");
    struct Row
    {
        const char* what;
        HyperlinkTarget loaded;
        bool framesAllowed;
        const char16_t* typed; // null: keep what the combo shows
        int type;
        const char16_t* name;
        // The active frame's spread number expected after OK, or -1 for none.
        int framePage;
        // Has a default so that a row can omit it; just the first row turns it off, which passes a
        // null spread as the link's source.
        bool onItsPage = true;
    };
    // The typed name decides the type: "news" is a frame on the page and gives IFrame, "helpwin"
    // is not and gives Named. Case does not matter for the match, but the name is kept as typed,
    // hence "NEWS". A loaded frame target that nobody edits stays IFrame, even if its frame is
    // gone and frames are not allowed.
    const Row rows[] = {
        {"a link of no page", HyperlinkTarget(), true, u"news", HyperlinkTarget::Named, u"news", -1, false},
        {"a frame of the page chosen", HyperlinkTarget(), true, u"news", HyperlinkTarget::IFrame, u"news", -1},
        {"its id in other letters", HyperlinkTarget(), true, u"NEWS", HyperlinkTarget::IFrame, u"NEWS", -1},
        {"another window typed", HyperlinkTarget(), true, u"helpwin", HyperlinkTarget::Named, u"helpwin", -1},
        {"frames not allowed", HyperlinkTarget(), false, u"news", HyperlinkTarget::Named, u"news", -1},
        {"a frame target opened and confirmed", HyperlinkTarget(HyperlinkTarget::IFrame, u"news"), true, nullptr,
         HyperlinkTarget::IFrame, u"news", -1},
        {"a vanished frame kept", HyperlinkTarget(HyperlinkTarget::IFrame, u"gone"), false, nullptr,
         HyperlinkTarget::IFrame, u"gone", -1},
        {"a vanished frame renamed", HyperlinkTarget(HyperlinkTarget::IFrame, u"gone"), true, u"helpwin",
         HyperlinkTarget::Named, u"helpwin", -1},
        {"an active frame kept", HyperlinkTarget(HyperlinkTarget::Self, nullptr, 2, u"side"), true, nullptr,
         HyperlinkTarget::Self, u"", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // New widgets for each row, so that no text or entry is left over from the row before.
        QWidget window;
        auto* type = new QComboBox(&window);
        auto* name = new QComboBox(&window);
        name->setEditable(true);
        HyperlinkTargetControls controls(type, name, false);
        controls.OfferFrameTargets(true);
        controls.SetLinkSource(&Doc(), row.onItsPage ? Doc().GetSpreadOfPage(0) : nullptr);
        controls.SetTarget(row.loaded);
        controls.OnInitDialog();
        // Called after OnInitDialog, and it has to work then as well: the offered names checked
        // below depend on it.
        controls.EnableFrameControls(row.framesAllowed);
        // The type combo has no separate entry for inline frames; such a target is shown as a
        // named window with the frame's id as its name.
        if (row.loaded.GetTargetType() == HyperlinkTarget::IFrame) {
            EXPECT_EQ(type->currentText(), QStringLiteral("Named Window"));
            EXPECT_EQ(name->currentText(), row.loaded.GetTargetName().ToQString());
        }
        if (row.typed) {
            type->setCurrentIndex(type->findData(int(HyperlinkTarget::Named)));
            // Called by hand after the index is set. It refills the name combo, so the typed text
            // must come after it or might be lost.
            controls.OnTargetTypeChanged();
            EXPECT_EQ(Entries(*name), row.framesAllowed && row.onItsPage ? QStringList({QStringLiteral("news")})
                                                                          : QStringList())
                << "only the frames of the link's page";
            name->setEditText(QString::fromUtf16(row.typed));
        }
        controls.OnOK();
        const HyperlinkTarget target = controls.GetTarget();
        EXPECT_EQ(target.GetTargetType(), row.type);
        EXPECT_EQ(target.GetTargetName().ToQString(), QString::fromUtf16(row.name));
        EXPECT_EQ(target.GetActiveFramePage(), row.framePage);
        // Reached by the last row alone, the one that loads an active frame. The frame survives
        // although this picker has no combo to show it.
        if (row.framePage >= 0)
            EXPECT_EQ(target.GetActiveFrame().ToQString(), QStringLiteral("side"));
    }
}
