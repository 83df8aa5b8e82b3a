#pragma once
// Where the program keeps settings.dat, contacts.dat and History/.

#include <QString>

namespace velmo {

// The executable's directory when it is a writable directory, otherwise the
// per-user application data directory (created when missing).
QString ChooseDataDirectory(const QString& executableDir);

// The per-user application data directory, created when missing. An
// installed copy always keeps its files here, even when its bin/ happens to
// be writable (root, or a private prefix).
QString PerUserDataDirectory();

}  // namespace velmo
