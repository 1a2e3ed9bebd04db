/*
 * Passes the result of Exports() to the host's module export macro.
 */
#include "glintfx/module.h"

HOST_EXPORT_MODULE(glintfx::Exports())
