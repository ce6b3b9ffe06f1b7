/*
 * Checks that objects report their own class name and that a class can be looked up by that name.
 */
#include <gtest/gtest.h>

#include "TestObjects.h"
#include "platform/common/VCAttributesMgr.h"

TEST(VCObject, RuntimeClassNameIsTheClassOfTheObject)
{
    PropThing thing;
    EXPECT_STREQ(thing.GetRuntimeClassName(), "PropThing");
    EXPECT_TRUE(thing.IsValidClassName("PropThing"));
    EXPECT_TRUE(thing.IsKindOf(RUNTIME_CLASS(VCObject)));
    // Asked through an interface reference, the name is still that of the object behind it.
    const IPropHandler& handler = thing;
    EXPECT_STREQ(handler.GetOutputRuntimeClassName(), "PropThing");
    VCAttributesMgr mgr;
    EXPECT_STREQ(mgr.GetRuntimeClassName(), "VCAttributesMgr");
    EXPECT_EQ(CRuntimeClass::FromName("VCObject"), RUNTIME_CLASS(VCObject));
}
