// The kinds of records file that cannot be read, each made at a path and
// recognised again, unchanged, after it has been set aside.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <vector>

namespace talvo {

struct BadRecordsFile {
    const char *What;
    // False when this kind cannot be made here (no file is unreadable to root).
    std::function<bool(const QString &path)> Make;
    std::function<bool(const QString &aside)> IsIntact;
};

inline BadRecordsFile BadBytes(const char *what, const QByteArray &bytes)
{
    return {what,
            [bytes](const QString &path) {
                QDir().mkpath(QFileInfo(path).absolutePath());
                QFile file(path);
                return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
            },
            [bytes](const QString &aside) {
                QFile file(aside);
                return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
            }};
}

inline std::vector<BadRecordsFile> BadRecordsFiles()
{
    std::vector<BadRecordsFile> cases = {
        BadBytes("garbage", QByteArray("\x89PNG\r\n\x1a\n{\"levels\":")),
        BadBytes("cut short", R"({"levels": {"1": {"solved": 2)"),
        BadBytes("not an object", "[1, 2, 3]"),
        BadBytes("a count that is text", R"({"levels": {"3": {"solved": "twice"}}})"),
        BadBytes("levels that are a list", R"({"levels": [1, 2]})"),
        BadBytes("a negative deal", R"({"levels": {"2": {"solved": 1, "best-deal": -4}}})"),
        BadBytes("a fraction", R"({"highest-solved": 2.5})"),
        BadBytes("preferences that are a number", R"({"preferences": 1})"),
        BadBytes("too large", QByteArray(70 * 1024, ' ') + "{}"),
        {"a folder",
         [](const QString &path) { return QDir().mkpath(path + "/inside"); },
         [](const QString &aside) { return QFileInfo(aside + "/inside").isDir(); }},
        {"a link to a device",
         [](const QString &path) {
             QDir().mkpath(QFileInfo(path).absolutePath());
             return QFile::link(QStringLiteral("/dev/zero"), path);
         },
         [](const QString &aside) {
             const QFileInfo link(aside);
             return link.isSymLink() && link.symLinkTarget() == QStringLiteral("/dev/zero");
         }},
    };
    BadRecordsFile unreadable = BadBytes("unreadable", R"({"highest-solved": 3})");
    const auto write = unreadable.Make;
    unreadable.Make = [write](const QString &path) {
        return write(path) && QFile::setPermissions(path, {}) && !QFile(path).open(QIODevice::ReadOnly);
    };
    unreadable.IsIntact = [](const QString &aside) {
        const QFileInfo file(aside);
        return file.isFile() && file.permissions() == QFileDevice::Permissions() && file.size() == 21;
    };
    cases.push_back(unreadable);
    return cases;
}

} // namespace talvo
