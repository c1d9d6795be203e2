#pragma once

#include <QString>

// The two saved preferences; a settings object is opened for each read or write.
namespace SettingsStore {
bool readBool(const QString &key);
void writeBool(const QString &key, bool value);
} // namespace SettingsStore
