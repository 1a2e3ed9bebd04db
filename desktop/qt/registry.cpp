/*
 * Keeps registry values in an INI file in the user's configuration folder. Reads and writes open
 * the file anew, build an entry's name from key, slash and value name, and look for a stored entry
 * that differs at most in case. The type that QSettings reports tells text from binary data.
 */
#include "desktop/registry.h"

#include <QDir>
#include <QSettings>
#include <algorithm>

#include "desktop/files.h"
#include "desktop/qt/convert.h"

namespace desktop {
namespace {

QSettings OpenFile() {
  QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
  // An unset variable and a relative path are both passed over, as the XDG convention asks.
  if (!QDir::isAbsolutePath(folder)) folder = QDir::homePath() + "/.config";
  return QSettings(folder + "/backlot/registry.ini", QSettings::IniFormat);
}

// The closing slash keeps the key "App" from matching entries of "Application".
QString Prefix(std::string_view key) { return qt::ToQt(NativePath(key)) + '/'; }

// The value's name as the file spells it, or as given when the file lacks it.
QString StoredName(const QSettings& file, std::string_view key, std::string_view name) {
  const QString wanted = Prefix(key) + qt::ToQt(name);
  for (const QString& stored : file.allKeys()) {
    if (stored.compare(wanted, Qt::CaseInsensitive) == 0) return stored;
  }
  return wanted;
}

QVariant Read(std::string_view key, std::string_view name) {
  const QSettings file = OpenFile();
  return file.value(StoredName(file, key, name));
}

bool Write(std::string_view key, std::string_view name, const QVariant& value) {
  QSettings file = OpenFile();
  // Reusing the stored spelling overwrites the entry; a new spelling would add a second one beside
  // it.
  file.setValue(StoredName(file, key, name), value);
  // Writes the file now, so that the status below also covers a failure to save.
  file.sync();
  return file.status() == QSettings::NoError;
}

}  // namespace

bool RegistryKey::Exists() const {
  // A key has no entry of its own: it exists as long as some value lies under it, at whatever
  // depth.
  return std::ranges::any_of(OpenFile().allKeys(), [prefix = Prefix(path_)](const QString& name) {
    return name.startsWith(prefix, Qt::CaseInsensitive);
  });
}

std::optional<std::string> RegistryKey::ReadString(std::string_view name) const {
  const QVariant value = Read(path_, name);
  // A missing value has neither type and ends as nullopt.
  if (value.typeId() == QMetaType::QString) return value.toString().toStdString();
  // A text with commas that was typed into the file by hand reads as a list.
  if (value.typeId() == QMetaType::QStringList)
    return value.toStringList().join(", ").toStdString();
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> RegistryKey::ReadBinary(std::string_view name) const {
  const QVariant value = Read(path_, name);
  // Text is refused here and not returned as its bytes.
  if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
  const QByteArray bytes = value.toByteArray();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool RegistryKey::WriteString(std::string_view name, std::string_view text) const {
  return Write(path_, name, qt::ToQt(text));
}

bool RegistryKey::WriteBinary(std::string_view name, std::span<const std::uint8_t> bytes) const {
  return Write(path_, name,
               QByteArray(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)));
}

}  // namespace desktop
