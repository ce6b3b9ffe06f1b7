#include "platform/ui/CXTPControlButton.h"
