#include "SaveWhole.h"

#include <QSaveFile>

namespace talvo {

std::optional<QString> SaveWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // QSaveFile buffers the bytes and its commit does not notice a flush
    // that wrote only part of them (a full disk, a file size limit), so the
    // flush is made and checked here, before the file may replace the old.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace talvo
