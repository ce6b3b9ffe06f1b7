// A page's objects copied onto another page, as the new-page sheet copies
// them onto a template page: one undoable step in its transaction, the
// copies where the originals stand on their page, the attached HTML only
// when asked.
#include <gtest/gtest.h>

#include "../SiteManagerSite.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/CopyPageObjects.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/VCCmdStack.h"

namespace {

// Counts the direct children of every layer on the spread. An object with children of its own
// counts once, because the walk does not descend into it.
int ObjectCount(Spread* spread)
{
    int count = 0;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            ++count;
    return count;
}

} // namespace

TEST(CopyPageObjectsTest, ThePagesObjectsAndAskedForCodeAreCopiedAsOneStep)
{
    // Both settings run on a site of their own, so the second pass starts without the first one's
    // copies or undo steps.
    for (const bool copyHtml : {false, true}) {
        SCOPED_TRACE(copyHtml);
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        Spread* home = site.SpreadNamed(QStringLiteral("Home"));
        Spread* about = site.SpreadNamed(QStringLiteral("About"));
        auto* box = new QuickShape;
        box->SetShapeType(0);
        box->FitToRect(CRect(2000, 2000, 30000, 20000), true);
        home->GetNextLayer()->AppendChild(box);
        // The annotation is added before it is looked up, because the pointer FindAnnotation
        // returns is written through at once. The same key, 1, is used later to look for the copy
        // on the other page.
        home->GetAnnotationPart().AddAnnotation(1);
        *home->GetAnnotationPart().FindAnnotation(1) = u"<meta name=\"copied\">";
        const int before = ObjectCount(about);
        {
            // The transaction is confined to this block, so it has ended by the time the undo
            // steps are counted and undone.
            CmdTransaction transaction(&document, CString());
            ASSERT_TRUE(CopyPageObjects(transaction, document, home, about, copyHtml));
        }
        EXPECT_EQ(ObjectCount(about), before + 1);
        EXPECT_EQ(ObjectCount(home), 1) << "the original stays";
        const CString* code = about->GetAnnotationPart().FindAnnotation(1);
        // Without the HTML option this holds both when the target has no such annotation and when
        // it has one with another text; with the option the text must match exactly.
        EXPECT_EQ(code && *code == CString(u"<meta name=\"copied\">"), copyHtml);
        ASSERT_EQ(site.UndoCount(), 1);
        document.GetCmdStack()->Undo();
        EXPECT_EQ(ObjectCount(about), before);
        const CString* undone = about->GetAnnotationPart().FindAnnotation(1);
        // After the undo a missing annotation and an empty one are equally acceptable; only
        // remaining text fails.
        EXPECT_FALSE(undone && !undone->IsEmpty());
    }
}
