/*
 * Passes the result of Exports to the host's module export macro.
 */
#include "emberveil/module.h"

HOST_EXPORT_MODULE(emberveil::Exports())
