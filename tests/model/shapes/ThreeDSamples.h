/*
 * Builds small shapes on the heap and returns them as raw pointers, so whoever receives the
 * outermost one has to dispose of it or pass it on. The builders nest: GroupOf and ThreeDAround
 * append what they are given to a new parent, while Bordered changes its argument and returns that
 * same object.
 */
#pragma once

#include <initializer_list>

#include "ShapeTestSupport.h"
#include "model/Border.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ThreeDObject.h"

// The shapes the Instant 3D tests try the effect on.
namespace ThreeDSamples {

inline DrawObject* ClosedCurve()
{
    auto* curve = new PolyCurveObject;
    curve->SetCurve(ShapeTest::Curves({ShapeTest::Square(0, 0, 72000)}));
    return curve;
}

inline DrawObject* OpenCurve()
{
    auto* curve = new PolyCurveObject;
    // A "V" one inch wide, left open because Polyline closes a curve only on request.
    curve->SetCurve(ShapeTest::Curves({ShapeTest::Polyline({{0, 0}, {36000, 36000}, {72000, 0}})}));
    return curve;
}

inline DrawObject* GroupOf(std::initializer_list<DrawObject*> members)
{
    auto* group = new GroupObject;
    for (DrawObject* member : members)
        group->AppendChild(member);
    return group;
}

inline ThreeDObject* ThreeDAround(DrawObject* content)
{
    auto* solid = new ThreeDObject;
    solid->AppendChild(content);
    return solid;
}

inline DrawObject* Bordered(DrawObject* object)
{
    Border border(u"Art", 9000);
    object->SetBorder(&border);
    return object;
}

} // namespace ThreeDSamples
