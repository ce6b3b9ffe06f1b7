// Shared precompiled header for the code that paints (Qt GUI, no widgets).
#pragma once
#include "pch_core.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
