// The records file's keys and values, read and changed as JSON objects.
#include "RecordsJson.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace talvo {

namespace {

const QString FormatKey = QStringLiteral("format");
const QString HighestKey = QStringLiteral("highest-solved");
const QString LevelsKey = QStringLiteral("levels");
const QString PreferencesKey = QStringLiteral("preferences");
const QString SolvedKey = QStringLiteral("solved");
const QString FewestKey = QStringLiteral("fewest-moves");
const QString DealKey = QStringLiteral("best-deal");
const QString ShortestKey = QStringLiteral("shortest");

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

} // namespace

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
    records.Preferences = root.value(PreferencesKey).toObject();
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

void SetPreferenceIn(QJsonObject &root, const QString &key, bool value)
{
    QJsonObject preferences = root.value(PreferencesKey).toObject();
    preferences[key] = value;
    root[PreferencesKey] = preferences;
}

void StampFormat(QJsonObject &root)
{
    if (!root.contains(FormatKey))
        root[FormatKey] = 1;
}

} // namespace talvo
