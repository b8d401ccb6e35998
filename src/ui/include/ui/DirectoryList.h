// The load dialog's directory list: the chosen directory under its
// ancestors, then its subdirectories; a double-click opens an entry.
#pragma once

#include <QListWidget>
#include <QString>

namespace talvo {

class DirectoryList final : public QListWidget {
    Q_OBJECT

public:
    explicit DirectoryList(QWidget *parent = nullptr);

    // The chosen directory, absolute, with '/' separators.
    QString Path() const { return m_path; }
    // Chooses a directory and lists it; PathChanged follows when it differs
    // from the one shown.
    void SetPath(const QString &path);

    // Where each entry leads, in list order (for the dialog and its tests).
    QString PathAt(int row) const;

Q_SIGNALS:
    void PathChanged(const QString &path);

private:
    void AddEntry(const QString &caption, const QString &path, int depth);
    void OpenEntry(QListWidgetItem *item);

    QString m_path;
};

} // namespace talvo
