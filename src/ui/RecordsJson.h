// The records file's JSON: the records read out of it and checked, and the
// changes a game makes to it. Every change keeps the keys it does not know,
// so that what a newer version wrote survives an older one's write.
#pragma once

#include "ui/RecordsStore.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace talvo {

// The records the object holds, or none when a key this version knows has
// a value of the wrong kind. Keys it does not know are left alone.
std::optional<Records> RecordsFrom(const QJsonObject &root);

// Adds a solve to the object: one more solve of its level, the best result
// and its deal when this one is better, and the highest level solved.
void AddSolve(QJsonObject &root, const SolvedLevel &solved);

// Sets an on/off preference.
void SetPreferenceIn(QJsonObject &root, const QString &key, bool value);

// Names the format of a file this version writes afresh; a newer file keeps its own.
void StampFormat(QJsonObject &root);

} // namespace talvo
