// A command-line argument in the bytes the program was given.
#pragma once

#include <QByteArray>
#include <QString>

namespace talvo {

// QCoreApplication::arguments() decodes each argument as UTF-8, which turns
// bytes that are not UTF-8 into U+FFFD: a file name holding such bytes no
// longer names its file. This finds the bytes of the last argument in argv
// that decodes to argument (the file comes after the options, and an option
// or its value that reads the same is the same bytes), or argument's own
// encoding when none does.
QByteArray NativeArgument(const QString &argument, int argc, const char *const *argv);

} // namespace talvo
