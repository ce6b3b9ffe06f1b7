/*
 * Defines the run-time class data that ties TextObjectConnection to its base Connection.
 */
#include "model/commands/TextObjectConnection.h"

IMPLEMENT_DYNAMIC(TextObjectConnection, Connection)
