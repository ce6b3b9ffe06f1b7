#pragma once

#include "platform/oldimport/CDN6Progress.h"
