#include <gtest/gtest.h>

#include <QVector>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/common/VCClassProperty.h"
#include "platform/common/VCClassPropertySession.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CLineAtt.h"

using namespace Story;
using Kernel::CPtr;

namespace {

// One attribute class that lists its properties once for both directions:
// its keys, a fresh (default) object and one with every field away from
// its default.
struct ExchangeCase
{
    const char* name;
    std::vector<const char16_t*> keys;
    std::function<CPtr<CAtt>()> makeDefault;
    std::function<CPtr<CAtt>()> makeChanged;
    // The hyperlink reads onto a fresh object: a missing key always gives
    // the default.
    bool missingKeyKeepsValue;
};

std::vector<ExchangeCase> Cases()
{
    return {
        {"ColorRGB", {u"RGB"}, [] { return CPtr<CAtt>(new CColorRGBAtt); },
         [] {
             auto* att = new CColorRGBAtt;
             att->SetRGB(0x123456);
             return CPtr<CAtt>(att);
         },
         true},
        {"Line", {u"Width", u"RGB", u"Gap", u"Enabled"}, [] { return CPtr<CAtt>(new CLineAtt); },
         [] {
             auto* att = new CLineAtt;
             att->SetWidth(750);
             att->SetRGB(0xFF0000);
             att->SetGap(-20);
             att->SetEnabled(false);
             return CPtr<CAtt>(att);
         },
         true},
        {"HyperLink",
         {u"Type", u"Link", u"Target", u"AnchorPage", u"AnchorName", u"Underlined", u"LinkColour", u"VWRName",
          u"VWRHash"},
         [] { return CPtr<CAtt>(new CHyperLinkAtt); },
         [] {
             auto* att = new CHyperLinkAtt;
             att->SetType(GlyphHyperLink::Anchor);
             att->SetString(CString(u"page.html"));
             att->SetTargetString(CString(u"_blank"));
             CHyperLinkAtt::Anchor anchor;
             anchor.page = 3;
             anchor.name = CString(u"top");
             att->SetAnchor(anchor);
             att->SetUnderlined(false);
             att->SetUsingHyperLinkColour(false);
             att->SetVWRName(CString(u"shop"));
             att->SetVWRHash(77);
             return CPtr<CAtt>(att);
         },
         false},
    };
}

std::vector<std::string> Written(CAtt& att, bool writesAll)
{
    VCClassPropertySession session(nullptr, writesAll, false);
    EXPECT_TRUE(att.GetProperties(session.GetRoot()));
    QVector<CString> names;
    session.GetRoot()->GetValueNames(names);
    std::vector<std::string> out;
    for (const CString& n : names)
        out.push_back(n.ToQString().toStdString());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Sorted(const std::vector<const char16_t*>& keys)
{
    std::vector<std::string> out;
    for (const char16_t* k : keys)
        out.push_back(QString::fromUtf16(k).toStdString());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(AttsPropertyExchange, EachListServesBothDirectionsWithOneKeyAndDefault)
{
    for (const ExchangeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        CPtr<CAtt> defaults = c.makeDefault(), changed = c.makeChanged();
        EXPECT_TRUE(Written(*defaults, false).empty()) << "values equal to their defaults are left out";
        EXPECT_EQ(Written(*defaults, true), Sorted(c.keys)) << "writing all values writes every key";
        EXPECT_EQ(Written(*changed, false), Sorted(c.keys)) << "every changed field is written";

        // What is written reads back equal, from a default object.
        VCClassPropertySession write(nullptr, false, false);
        ASSERT_TRUE(changed->GetProperties(write.GetRoot()));
        CPtr<CAtt> read = c.makeDefault();
        ASSERT_TRUE(read->SetProperties(write.GetRoot()));
        EXPECT_TRUE(*read == *changed);

        // Every key missing: the defaults when the pass fills them, else the
        // values stay.
        for (bool fills : {true, false}) {
            SCOPED_TRACE(fills ? "fills defaults" : "leaves values");
            VCClassPropertySession empty(nullptr, false, fills);
            CPtr<CAtt> target = c.makeChanged();
            ASSERT_TRUE(target->SetProperties(empty.GetRoot()));
            const bool keeps = !fills && c.missingKeyKeepsValue;
            EXPECT_TRUE(*target == *(keeps ? changed : defaults));
        }
    }
}
