/*
 * Builds the one shared maker table on the first Get call.
 */
#include "model/styles/ObStyleAttCommandMakers.h"

ObStyleAttCommandMakers& ObStyleAttCommandMakers::Get()
{
    static ObStyleAttCommandMakers makers;
    return makers;
}
