// Shared precompiled header for the test executables.
#pragma once
#include "pch_gui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
