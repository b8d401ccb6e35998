// Listing a directory with the way down to it from its root.
#include "ui/DirectoryList.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace talvo {

namespace {

// Shows a directory as an indented list: its ancestors from the root, then itself, then its
// subdirectories one step deeper. Each row carries its full path as item data, so the indented
// caption is never parsed. A double-click feeds that path back to SetPath, which rebuilds the
// rows.
constexpr int PathRole = Qt::UserRole;
const QString Indent = QStringLiteral("  ");

// The directories from the root down to path, the root first.
QStringList AncestorsOf(const QString &path)
{
    QStringList chain;
    QDir dir(path);
    // cdUp fails at the root, which ends the loop after the root was added.
    do
        chain.prepend(dir.absolutePath());
    while (dir.cdUp());
    return chain;
}

QString CaptionOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // A root such as "/" has no file name, so its path is the caption.
    return name.isEmpty() ? QDir::toNativeSeparators(path) : name;
}

} // namespace

DirectoryList::DirectoryList(QWidget *parent)
    : QListWidget(parent)
{
    // A double-click opens a directory, as Enter presses the dialog's OK.
    connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryList::OpenEntry);
}

void DirectoryList::SetPath(const QString &path)
{
    const QString chosen = QDir::cleanPath(QDir(path).absolutePath());
    clear();
    const QStringList chain = AncestorsOf(chosen);
    for (int depth = 0; depth < chain.size(); ++depth)
        AddEntry(CaptionOf(chain[depth]), chain[depth], depth);
    // Selected before the subdirectories are added, while the last row is still the chosen
    // directory.
    setCurrentRow(count() - 1);

    const QDir dir(chosen);
    const QStringList subdirectories =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // For /usr/share the chain has three entries at depths 0 to 2, so these get depth 3.
    for (const QString &name : subdirectories)
        AddEntry(name, dir.filePath(name), static_cast<int>(chain.size()));

    // The rows are rebuilt even for the same path, but PathChanged is emitted only for a new one.
    if (chosen == m_path)
        return;
    m_path = chosen;
    Q_EMIT PathChanged(m_path);
}

QString DirectoryList::PathAt(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->data(PathRole).toString() : QString();
}

void DirectoryList::AddEntry(const QString &caption, const QString &path, int depth)
{
    auto *entry = new QListWidgetItem(Indent.repeated(depth) + caption, this);
    entry->setData(PathRole, path);
}

void DirectoryList::OpenEntry(QListWidgetItem *item)
{
    SetPath(item->data(PathRole).toString());
}

} // namespace talvo
