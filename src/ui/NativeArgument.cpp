// Finding an argument's own bytes in argv.
#include "ui/NativeArgument.h"

#include <QFile>

namespace talvo {

QByteArray NativeArgument(const QString &argument, int argc, const char *const *argv)
{
    for (int i = argc - 1; i > 0; --i) {
        const QByteArray bytes(argv[i]);
        if (QFile::decodeName(bytes) == argument)
            return bytes;
    }
    return QFile::encodeName(argument);
}

} // namespace talvo
