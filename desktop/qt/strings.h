// Text between the desktop's UTF-8 and Qt.
#pragma once

#include <QString>
#include <string_view>

namespace desktop::qt {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace desktop::qt
