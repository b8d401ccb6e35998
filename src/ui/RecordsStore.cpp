// The records file on disk: read through the game's safe opener, changed
// under a lock file and replaced whole (SaveWhole.h); a file that cannot be
// read is set aside.
#include "ui/RecordsStore.h"

#include "RecordsJson.h"
#include "SaveWhole.h"
#include "game/RegularFile.h"
#include "platform/FileLock.h"
#include "ui/TranslatedText.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#include <cstdio>

namespace talvo {

namespace {

// Sixteen levels take about 2 KB; anything near this is not our file.
constexpr qsizetype LargestFile = 64 * 1024;
// A writer holds the lock for a few milliseconds, and the system lets go of
// it when a game dies; a game that holds it longer is hung, and a solve is
// not worth a frozen window.
constexpr int LockWaitMs = 3000;
// Set-aside names tried before giving up: records.json.unreadable, -2, ...
constexpr int SetAsideNames = 100;

// A file is absent, or its bytes, or why they cannot be read.
struct FileBytes {
    bool Absent = false;
    QByteArray Bytes;
    QString Failure;
};

FileBytes ReadBytes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {true, {}, {}};
    const FileOpening opening = OpenRegularFile(QFile::encodeName(path).toStdString());
    if (!opening.File)
        return {false, {}, Translated(opening.Failure)};
    QByteArray bytes(LargestFile + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size <= LargestFile) {
        const FileRead read =
            opening.File->Read(bytes.data() + size, static_cast<std::size_t>(bytes.size() - size));
        if (!read.Failure.Empty())
            return {false, {}, Translated(read.Failure)};
        if (read.Bytes == 0) {
            bytes.truncate(size);
            return {false, bytes, {}};
        }
        size += static_cast<qsizetype>(read.Bytes);
    }
    return {false, {}, RecordsStore::tr("it is too large")};
}

// The checked object, or why the bytes are not a records file.
std::optional<QJsonObject> Parse(const QByteArray &bytes, QString &failure)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        failure = RecordsStore::tr("it is not a records file");
        return std::nullopt;
    }
    if (!RecordsFrom(document.object())) {
        failure = RecordsStore::tr("it holds values of the wrong kind");
        return std::nullopt;
    }
    return document.object();
}

// The file's checked contents, an empty object when there is no file, or
// none and why.
std::optional<QJsonObject> Examine(const QString &path, QString &failure)
{
    const FileBytes file = ReadBytes(path);
    if (file.Absent)
        return QJsonObject();
    failure = file.Failure;
    return failure.isEmpty() ? Parse(file.Bytes, failure) : std::nullopt;
}

void SayOnStandardError(const QString &message)
{
    std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
}

} // namespace

QString RecordsStore::DefaultPath()
{
    // A fixed folder name, not the application's name: every program that
    // plays the game, the tests included, finds the same place.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/talvo/records.json");
}

RecordsStore::RecordsStore(QString path, Say say)
    : m_path(std::move(path))
    , m_say(say ? std::move(say) : Say(SayOnStandardError))
{
}

std::string RecordsStore::LockPath() const
{
    return QFile::encodeName(m_path + QStringLiteral(".lock")).toStdString();
}

Records RecordsStore::Read()
{
    const std::optional<QJsonObject> root = Load();
    return root ? RecordsFrom(*root).value_or(Records{}) : Records{};
}

bool RecordsStore::RecordSolved(const SolvedLevel &solved)
{
    if (solved.Level < 1 || solved.Level > LevelCount)
        return false;
    return Update([&solved](QJsonObject &root) { AddSolve(root, solved); });
}

bool RecordsStore::SetPreference(const QString &key, bool value)
{
    return Update([&key, value](QJsonObject &root) { SetPreferenceIn(root, key, value); });
}

// Reading needs no lock: a file is only ever replaced whole. A file that
// cannot be read is looked at again under the lock before it is set aside,
// since another game may have just set it aside and written a fresh one.
std::optional<QJsonObject> RecordsStore::Load()
{
    QString failure;
    if (std::optional<QJsonObject> root = Examine(m_path, failure))
        return root;
    FileLock lock(LockPath());
    if (!TakeLock(lock))
        return std::nullopt;
    return LoadLocked();
}

std::optional<QJsonObject> RecordsStore::LoadLocked()
{
    QString failure;
    if (std::optional<QJsonObject> root = Examine(m_path, failure))
        return root;
    if (!SetAside(failure))
        return std::nullopt;
    return QJsonObject();
}

// Reads the file afresh under the lock, so that what another game wrote a
// moment ago is kept, and replaces it whole: the old file stays until the
// new one is complete on disk.
bool RecordsStore::Update(const std::function<void(QJsonObject &)> &change)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        Tell(tr("talvo: the records cannot be kept: the folder %1 cannot be made.").arg(folder));
        return false;
    }
    FileLock lock(LockPath());
    if (!TakeLock(lock))
        return false;
    std::optional<QJsonObject> root = LoadLocked();
    if (!root)
        return false;
    StampFormat(*root);
    change(*root);
    if (const std::optional<QString> reason = SaveWhole(m_path, QJsonDocument(*root).toJson())) {
        Tell(tr("talvo: the records file %1 cannot be written: %2.").arg(m_path, *reason));
        return false;
    }
    return true;
}

bool RecordsStore::TakeLock(FileLock &lock)
{
    if (!lock.Opened()) {
        Tell(tr("talvo: the records file %1 is left as it is: its lock file %2 cannot be made.")
                 .arg(m_path, QFile::decodeName(QByteArray::fromStdString(LockPath()))));
        return false;
    }
    if (lock.Acquire(LockWaitMs))
        return true;
    Tell(tr("talvo: the records file %1 is held by another game; it is left as it is.").arg(m_path));
    return false;
}

// Moves a file that cannot be read out of the way, under a name of its own
// beside it, so that nothing of it is lost and a fresh file can start.
bool RecordsStore::SetAside(const QString &reason)
{
    for (int n = 1; n <= SetAsideNames; ++n) {
        const QString aside =
            m_path + QStringLiteral(".unreadable") + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        const QFileInfo taken(aside);
        if (taken.exists() || taken.isSymLink())
            continue;
        if (!QDir().rename(m_path, aside))
            break;
        Tell(tr("talvo: the records file %1 cannot be read (%2); it is kept as %3 and a fresh "
                "one is started.")
                 .arg(m_path, reason, aside));
        return true;
    }
    Tell(tr("talvo: the records file %1 cannot be read (%2) nor set aside; no records are "
            "kept.")
             .arg(m_path, reason));
    return false;
}

void RecordsStore::Tell(const QString &message)
{
    if (m_told.contains(message))
        return;
    m_told.insert(message);
    m_say(message);
}

} // namespace talvo
