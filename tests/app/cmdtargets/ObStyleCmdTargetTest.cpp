/*
 * Sends the gallery's notification straight to the page view and checks which object takes the
 * style. Each row gets a site of its own, sets or clears the page's focus, makes its selection and
 * sends a new style. The focus has to be settled before the message, as it helps decide whether
 * the style is taken.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "app/cmdtargets/CmdTargetSite.h"
#include "model/styles/ObStyle.h"

namespace {

using namespace CmdTargetSite;
using ObStyleCmdTargetTest = CmdTargetTest;

constexpr UINT kStyleGallery = 31032;
constexpr UINT kApplied = 265;

// A style the gallery applies goes to the one selected object while the
// page has the keyboard focus, as one step; a group, several objects, none
// or a page without the focus take nothing.
TEST_F(ObStyleCmdTargetTest, AGalleryStyleGoesToTheFocusedPagesOneObject)
{
    struct Row
    {
        const char* name;
        std::vector<const char16_t*> selection;
        bool focused;
        // The object that must take the style; null means that none does and no undo step is made.
        const char16_t* styled;
    };
    const Row rows[] = {
        {"one object", {u"A"}, true, u"A"},
        {"the page without the focus", {u"A"}, false, nullptr},
        {"a group", {u"G"}, true, nullptr},
        {"two objects", {u"A", u"B"}, true, nullptr},
        {"nothing selected", {}, true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Commands c;
        QWidget* page = c.View().GetWidget();
        page->window()->show();
        // A widget has the keyboard focus only in an active window, so showing and activating come
        // first.
        QApplication::setActiveWindow(page->window());
        if (row.focused)
            page->setFocus(Qt::OtherFocusReason);
        else
            page->clearFocus();
        QApplication::processEvents();
        ASSERT_EQ(page->hasFocus(), row.focused);
        c.Select(row.selection);
        Kernel::CPtr<ObStyle> style(new ObStyle);
        style->SetId(VCCryptoID::GenerateId());
        CmdNotifyInfo info;
        // A bare pointer; style keeps the object alive for the call and the comparisons.
        info.m_pData = style.get();
        c.View().OnCmdMsg(kStyleGallery, int(kApplied), &info, nullptr);
        for (const char16_t* label : {u"A", u"B", u"G"}) {
            const bool expected = row.styled && CString(row.styled) == CString(label);
            EXPECT_EQ(c.Find(label)->GetObjectStyle() == style.get(), expected) << CString(label).ToQString().toStdString();
        }
        EXPECT_EQ(c.Stack().UndoSize(), row.styled ? 1 : 0);
    }
}

} // namespace
