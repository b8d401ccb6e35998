// A window as a screen reader sees it: its tree of accessible interfaces.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace talvo {

// The controls a player reads or presses, which must all have a name.
inline bool NeedsName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::Client:
    case QAccessible::MenuItem:
    case QAccessible::PushButton:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::List:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
        return true;
    default:
        return false;
    }
}

// Every interface below and including the window's, as "role name" with
// its path of child indices, and the ones among them that need a name and
// have none.
struct AccessibleTree {
    QStringList All;
    QStringList Unnamed;
};

inline AccessibleTree WalkAccessibleTree(QWidget &window)
{
    AccessibleTree tree;
    const std::function<void(QAccessibleInterface *, const QString &)> walk =
        [&](QAccessibleInterface *node, const QString &path) {
            const QString name = node->text(QAccessible::Name).trimmed();
            const QString entry = QStringLiteral("%1 role %2 \"%3\"")
                                      .arg(path)
                                      .arg(static_cast<int>(node->role()), 0, 16)
                                      .arg(name);
            tree.All << entry;
            if (NeedsName(node->role()) && name.isEmpty())
                tree.Unnamed << entry;
            for (int i = 0; i < node->childCount(); ++i)
                if (QAccessibleInterface *child = node->child(i))
                    walk(child, path + QLatin1Char('/') + QString::number(i));
        };
    walk(QAccessible::queryAccessibleInterface(&window), QStringLiteral("."));
    return tree;
}

} // namespace talvo
