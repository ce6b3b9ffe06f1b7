// The kept stored forms of one direction of a layer's ruler guides: the
// direction and the guides in order, a hidden one and one at 0 among them.

#include <gtest/gtest.h>

#include "model/Guides.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, Guides)
{
    Guides none;
    ExpectKeptForms("guides-default", none);
    Guides guides;
    guides.SetDirection(true);
    guides.SetInvalidationMargin(40); // not stored
    guides.AddGuide(300000);
    guides.AddGuide(0);
    guides.AddGuide(-72000);
    guides.SetVisible(0, false);
    guides.AddGuide(144000);
    ExpectKeptForms("guides", guides);
}
