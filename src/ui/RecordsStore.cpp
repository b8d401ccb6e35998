// The records file: JSON read through the game's safe opener, checked key
// by key, changed under a lock file and replaced whole by QSaveFile.
#include "ui/RecordsStore.h"

#include "game/RegularFile.h"
#include "platform/FileLock.h"
#include "ui/TranslatedText.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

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

const QString FormatKey = QStringLiteral("format");
const QString HighestKey = QStringLiteral("highest-solved");
const QString LevelsKey = QStringLiteral("levels");
const QString PreferencesKey = QStringLiteral("preferences");
const QString SolvedKey = QStringLiteral("solved");
const QString FewestKey = QStringLiteral("fewest-moves");
const QString DealKey = QStringLiteral("best-deal");
const QString ShortestKey = QStringLiteral("shortest");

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

// A whole number from 0 to the largest int, or none.
std::optional<int> Count(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number < 0 || number > std::numeric_limits<int>::max() || std::floor(number) != number)
        return std::nullopt;
    return static_cast<int>(number);
}

// A key that is missing reads as none; one that is there must be a count.
bool OptionalCount(const QJsonObject &object, const QString &key, std::optional<int> &into)
{
    if (!object.contains(key))
        return true;
    into = Count(object.value(key));
    return into.has_value();
}

bool ReadLevel(const QJsonValue &value, LevelRecord &level)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    std::optional<int> solved;
    if (!OptionalCount(object, SolvedKey, solved) || !OptionalCount(object, FewestKey, level.FewestMoves) ||
        !OptionalCount(object, ShortestKey, level.Shortest))
        return false;
    level.Solved = solved.value_or(0);
    // A deal is a 32-bit number, more than an int holds.
    if (object.contains(DealKey)) {
        const QJsonValue dealValue = object.value(DealKey);
        const double number = dealValue.toDouble(-1);
        if (!dealValue.isDouble() || number < 0 || number > std::numeric_limits<std::uint32_t>::max() ||
            std::floor(number) != number)
            return false;
        level.BestDeal = static_cast<std::uint32_t>(number);
    }
    return true;
}

// The records the object holds, or none when a key this version knows has
// a value of the wrong kind. Keys it does not know are left alone.
std::optional<Records> RecordsFrom(const QJsonObject &root)
{
    Records records;
    std::optional<int> highest;
    std::optional<int> format;
    if (!OptionalCount(root, HighestKey, highest) || !OptionalCount(root, FormatKey, format))
        return std::nullopt;
    records.HighestSolved = std::min(highest.value_or(0), LevelCount);
    if (root.contains(PreferencesKey) && !root.value(PreferencesKey).isObject())
        return std::nullopt;
    if (!root.contains(LevelsKey))
        return records;
    if (!root.value(LevelsKey).isObject())
        return std::nullopt;
    const QJsonObject levels = root.value(LevelsKey).toObject();
    for (int level = 1; level <= LevelCount; ++level) {
        const QString key = QString::number(level);
        if (levels.contains(key) && !ReadLevel(levels.value(key), records.Levels[level - 1]))
            return std::nullopt;
    }
    return records;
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

void AddSolve(QJsonObject &root, const SolvedLevel &solved)
{
    QJsonObject levels = root.value(LevelsKey).toObject();
    const QString key = QString::number(solved.Level);
    QJsonObject level = levels.value(key).toObject();
    const int count = Count(level.value(SolvedKey)).value_or(0);
    level[SolvedKey] = count < std::numeric_limits<int>::max() ? count + 1 : count;
    const std::optional<int> fewest = Count(level.value(FewestKey));
    const bool best = solved.Deal && (!fewest || solved.Moves < *fewest);
    // The same result on the same deal can still learn its shortest solution.
    const bool again = solved.Deal && fewest && solved.Moves == *fewest &&
                       level.value(DealKey).toDouble(-1) == static_cast<double>(*solved.Deal);
    if (best) {
        level[FewestKey] = solved.Moves;
        level[DealKey] = static_cast<double>(*solved.Deal);
        level.remove(ShortestKey);
    }
    if ((best || again) && solved.Shortest)
        level[ShortestKey] = *solved.Shortest;
    levels[key] = level;
    root[LevelsKey] = levels;
    root[HighestKey] = std::max(Count(root.value(HighestKey)).value_or(0), solved.Level);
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

bool RecordsStore::Preference(const QString &key)
{
    const std::optional<QJsonObject> root = Load();
    return root && root->value(PreferencesKey).toObject().value(key).toBool(false);
}

bool RecordsStore::SetPreference(const QString &key, bool value)
{
    return Update([&key, value](QJsonObject &root) {
        QJsonObject preferences = root.value(PreferencesKey).toObject();
        preferences[key] = value;
        root[PreferencesKey] = preferences;
    });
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
    if (!root->contains(FormatKey))
        (*root)[FormatKey] = 1;
    change(*root);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(*root).toJson()) < 0 ||
        !file.commit()) {
        Tell(tr("talvo: the records file %1 cannot be written: %2.").arg(m_path, file.errorString()));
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
