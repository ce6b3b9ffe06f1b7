#include "platform/ui/commandbars/CXTPControlButton.h"
