// Writing a file whole or not at all, for the board files and the records.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace talvo {

// Replaces the file at `path` with these bytes once all of them are on
// disk, and otherwise leaves it as it was and says why.
std::optional<QString> SaveWhole(const QString &path, const QByteArray &bytes);

} // namespace talvo
