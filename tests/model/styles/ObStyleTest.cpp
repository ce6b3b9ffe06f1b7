#include <gtest/gtest.h>

#include "model/NeighbourTestSupport.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"

using namespace NeighbourTest;

namespace {

// An attribute that counts its destructions.
class CountedAtt : public ObStyleAtt
{
public:
    explicit CountedAtt(int* deleted) : ObStyleAtt(1), m_deleted(deleted) {}
    ~CountedAtt() override { ++*m_deleted; }
    ObStyleAtt* Clone() const override { return new CountedAtt(m_deleted); }
    bool GetProperties(IClassProperty*) override { return true; }
    bool SetProperties(IClassProperty*) override { return true; }
    const char* GetRuntimeClassName() const override { return "CountedAtt"; }

private:
    int* m_deleted;
};

TEST(ObStyleTest, TheLastReferenceDeletesTheStyleWithItsAttributes)
{
    int deleted = 0;
    ObStylePtr first(new ObStyle);
    first->AddAttribute(new CountedAtt(&deleted));
    first->AddAttribute(nullptr);
    EXPECT_EQ(first->GetAttributeCount(), 1);
    EXPECT_EQ(first->GetRefCount(), 1);
    {
        ObStylePtr second = first;
        EXPECT_EQ(first->GetRefCount(), 2);
        first.Reset();
        EXPECT_EQ(deleted, 0);
        EXPECT_EQ(second->GetRefCount(), 1);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(ObStyleTest, NewStylesHaveDistinctIdsAndCanStandForNoStyle)
{
    ObStylePtr a(new ObStyle);
    ObStylePtr b(new ObStyle);
    EXPECT_FALSE(a->GetId().IsNull());
    EXPECT_NE(a->GetId(), b->GetId());
    EXPECT_FALSE(a->IsNoStyle());
    a->SetNoStyle(true);
    EXPECT_TRUE(a->IsNoStyle());
}

TEST(ObStyleTest, PropertiesKeepLabelAndId)
{
    ObStylePtr source(new ObStyle);
    source->SetLabel(u"Heading box");
    Pass pass;
    ASSERT_TRUE(source->GetProperties(pass.Root()));
    ObStylePtr target(new ObStyle);
    ASSERT_TRUE(target->SetProperties(pass.Root()));
    EXPECT_EQ(Str(target->GetLabel()), "Heading box");
    EXPECT_EQ(target->GetId(), source->GetId());
}

TEST(ObStyleTest, AnAttributeThatCannotBeMadeLeavesANullEntryAndReportsFailure)
{
    Pass pass;
    IClassProperty* list = pass.Root()->AddChild(u"Atts");
    static_cast<VCClassProperty*>(list->AddChild(u"_item"))->SetClassName(u"NoSuchAttribute");
    int deleted = 0;
    ObStylePtr target(new ObStyle);
    target->AddAttribute(new CountedAtt(&deleted));
    EXPECT_FALSE(target->SetProperties(pass.Root()));
    EXPECT_EQ(deleted, 1);
    ASSERT_EQ(target->GetAttributeCount(), 1);
    EXPECT_EQ(target->GetAttribute(0), nullptr);
}

} // namespace
