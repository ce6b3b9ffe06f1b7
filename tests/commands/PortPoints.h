#pragma once

#include <cmath>

#include "model/DrawObject.h"
#include "model/connect/Port.h"

// The port's place on its spread, as the snapper rounds it.
inline CPoint PortOnSpread(DrawObject* object, int port)
{
    double x = object->GetPort(port)->GetPosition().x;
    double y = object->GetPort(port)->GetPosition().y;
    object->GetWorldTransform().ApplyTo(x, y);
    return CPoint(int(std::lround(x)), int(std::lround(y)));
}

// The middles of the object's box sides as its default ports, for plain
// drawables that offer none of their own.
inline void GivePorts(DrawObject* object)
{
    PortArray ports;
    object->AddDefaultPorts(ports);
    object->SetPorts(ports);
}
