// The kept stored forms of a paragraph's tab stops and of an edit of them.

#include <gtest/gtest.h>

#include "platform/story/atts/CTabStops.h"
#include "platform/story/atts/CTabStopsDelta.h"
#include "support/KeptForms.h"

using namespace Story;

TEST(KeptStoredForms, TabStops)
{
    CTabStops none;
    ExpectKeptForms("tab-stops-default", none);
    CTabStops stops;
    // Added out of order, at 720, 2880 and 1440, so the kept form also fixes the order in which
    // stops are written.
    stops.Add(CTabStop(720));
    stops.Add(CTabStop(2880, CTabStop::Decimal, 1, u'.'));
    stops.Add(CTabStop(1440, CTabStop::Right, 2));
    ExpectKeptForms("tab-stops", stops);

    CTabStopsDelta nothing;
    ExpectKeptForms("tab-stops-delta-default", nothing);
    CTabStopsDelta edit;
    // The edit removes everything and still names two single positions, one of them negative, so
    // the form must hold both.
    edit.SetRemoveAll(true);
    edit.Remove(360);
    edit.Remove(-100);
    edit.Add(CTabStop(5000, CTabStop::Centre, 4, u'-'));
    edit.Add(CTabStop(100));
    ExpectKeptForms("tab-stops-delta", edit);
}
