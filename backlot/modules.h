// Finding the plug-ins, and listing what they offer.
#pragma once

#include <string>

#include "host/core/core.h"

namespace backlot {

// The folder that holds the running program.
std::string ProgramFolder();

// Loads every *.dlo of the folder, or throws an Error.
void LoadModules(host::Core& core, const std::string& folder = ProgramFolder() + "/plugins");

// A line a class: module, super class, class id and name.
std::string DescribeClasses(const host::Core& core);

}  // namespace backlot
