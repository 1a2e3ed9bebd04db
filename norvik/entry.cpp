/*
 * Hands the result of norvik::Exports() to the host's module export macro.
 */
#include "norvik/module.h"

HOST_EXPORT_MODULE(norvik::Exports())
