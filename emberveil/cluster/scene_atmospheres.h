// Finds, adds and removes the scene's atmospherics by class. The n-th of a class counts from 0.
#pragma once

#include "emberveil/namespace.h"
#include "host/sdk/atmospheric.h"

namespace emberveil {

// Null when there are fewer.
Atmospheric* FindAtmosphereByClass(Class_ID id, int n = 0);
bool CreateAtmosphereByClass(Class_ID id);
bool DeleteAtmosphereByClass(Class_ID id, int n = 0);

}  // namespace emberveil
