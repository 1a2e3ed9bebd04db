// Every failure that the program reports starts with the name of the file that it concerns.
#pragma once

#include <new>
#include <string>

#include "host/core/error.h"

namespace backlot {

class FileError : public host::Error {
 public:
  FileError(const std::string& path, const std::string& reason) : Error(path + ": " + reason) {}
};

// Does the work, and blames this file for a failure that names none yet.
template <class Work>
auto NamingFile(const std::string& path, const Work& work) {
  try {
    return work();
  } catch (const FileError&) {
    throw;
  } catch (const host::Error& error) {
    throw FileError(path, error.what());
  } catch (const std::bad_alloc&) {
    throw FileError(path, "not enough memory");
  }
}

}  // namespace backlot
