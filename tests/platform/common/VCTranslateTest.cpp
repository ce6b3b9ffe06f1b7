/*
 * Checks that in-place translation leaves text alone until a translator is installed, uses its
 * result while it is there, and leaves text alone again once it is cleared.
 */
#include <gtest/gtest.h>

#include "platform/common/strings/VCTranslate.h"

TEST(VCTranslate, IdentityUntilATranslatorIsInstalled)
{
    CString text(u"Layer 1");
    VCTranslate::Translate(text, VCTranslate::LayerName);
    EXPECT_TRUE(text == u"Layer 1");

    int seenType = 0;
    VCTranslate::SetTranslator([&seenType](const CString& t, int type) {
        seenType = type;
        return t == u"Layer 1" ? CString(u"Ebene 1") : t;
    });
    VCTranslate::Translate(text, VCTranslate::LayerName);
    EXPECT_TRUE(text == u"Ebene 1");
    EXPECT_EQ(seenType, 9);
    CString label(u"Unnamed");
    VCTranslate::Translate(label, 10);
    EXPECT_TRUE(label == u"Unnamed");
    EXPECT_EQ(seenType, 10);

    // The translator outlives this test and holds a reference to the local seenType, so it must be
    // cleared here.
    VCTranslate::SetTranslator(nullptr);
    CString again(u"Layer 1");
    VCTranslate::Translate(again, VCTranslate::LayerName);
    EXPECT_TRUE(again == u"Layer 1");
}
