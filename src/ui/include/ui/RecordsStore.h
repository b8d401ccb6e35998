// The player's records, kept in one small file of their own: per level how
// often it was solved and the best result, the highest level solved, and a
// few on/off preferences. Two games at once lose no update, a write killed
// at any moment leaves the old file or the new one, and a file that cannot
// be read is set aside, never written over.
#pragma once

#include "game/Levels.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace talvo {

class FileLock;

struct LevelRecord {
    int Solved = 0;                       // how often the level was solved
    std::optional<int> FewestMoves;       // the best result on a deal
    std::optional<std::uint32_t> BestDeal; // the deal of that result
    std::optional<int> Shortest;          // that deal's shortest solution, when known
};

struct Records {
    std::array<LevelRecord, LevelCount> Levels{}; // level 1 first
    int HighestSolved = 0;                        // 0 while none is
    QJsonObject Preferences;                      // on/off, by name

    const LevelRecord &Level(int level) const { return Levels.at(static_cast<std::size_t>(level - 1)); }
    // A preference, false until it is set.
    bool Preference(const QString &key) const { return Preferences.value(key).toBool(false); }
};

// One solved level, as the game reports it at the solving move.
struct SolvedLevel {
    int Level = 1;
    int Moves = 0;
    // The deal, or none for a board loaded from a file: such a solve counts,
    // but it is no result to compare with other deals.
    std::optional<std::uint32_t> Deal;
    std::optional<int> Shortest; // the deal's shortest solution, when known
};

class RecordsStore {
    Q_DECLARE_TR_FUNCTIONS(talvo::RecordsStore)

public:
    // Where a message for the player goes: standard error unless told.
    using Say = std::function<void(const QString &)>;

    // records.json in the game's folder of the user's data
    // ($XDG_DATA_HOME/talvo, by default ~/.local/share/talvo).
    static QString DefaultPath();

    explicit RecordsStore(QString path = DefaultPath(), Say say = {});

    // The records as the file holds them now; none while there is no file.
    // Reading writes nothing, except that a file that cannot be read is set
    // aside.
    Records Read();
    // Adds a solve to what the file holds at this moment. False when it
    // could not be written; the player has been told why.
    bool RecordSolved(const SolvedLevel &solved);

    bool SetPreference(const QString &key, bool value);

private:
    // The file's contents; an empty object when there is none, or none at
    // all when a file that cannot be read could not be set aside either.
    std::optional<QJsonObject> Load();
    // The same with the lock held: sets a bad file aside.
    std::optional<QJsonObject> LoadLocked();
    bool Update(const std::function<void(QJsonObject &)> &change);
    // False, and the player told, when another game holds the lock too long.
    bool TakeLock(FileLock &lock);
    // Beside the file; made on the first write and kept.
    std::string LockPath() const;
    bool SetAside(const QString &reason);
    void Tell(const QString &message);

    QString m_path;
    Say m_say;
    QSet<QString> m_told; // the player hears each message once, not at every solve
};

} // namespace talvo
