// The bar and its items for the accessibility framework: the bar lists its
// visible actions, each one an item that names its caption and presses it.
#include "ui/ShownMenuBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QPointer>
#include <QWindow>

namespace talvo {

namespace {

class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenuBar &bar, QAction &action)
        : m_bar(&bar)
        , m_action(&action)
    {
    }

    bool isValid() const override { return m_bar && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_bar->window()->windowHandle(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    // The caption without its access-key mark, and that key on its own.
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QString(m_action->text()).remove(QLatin1Char('&'));
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(m_action->text()).toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const QRect item = m_bar->actionGeometry(m_action);
        return {m_bar->mapToGlobal(item.topLeft()), item.size()};
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.disabled = !m_action->isEnabled();
        state.hotTracked = m_bar->activeAction() == m_action;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && m_action->isEnabled())
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QMenuBar> m_bar;
    QPointer<QAction> m_action;
};

class ShownMenuBarAccessible final : public QAccessibleWidget {
public:
    explicit ShownMenuBarAccessible(QMenuBar &bar)
        : QAccessibleWidget(&bar, QAccessible::MenuBar)
    {
    }

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> shown = Shown();
        if (index < 0 || index >= shown.size())
            return nullptr;
        QAction *action = shown[index];
        // Made once per action and kept by the framework, which finds it
        // again by the action and drops it when the action goes.
        if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(action))
            return known;
        auto *item = new MenuItemAccessible(Bar(), *action);
        QAccessible::registerAccessibleInterface(item);
        return item;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(Shown().indexOf(qobject_cast<QAction *>(child->object())));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = Bar().mapFromGlobal(QPoint(x, y));
        const QList<QAction *> shown = Shown();
        for (int i = 0; i < shown.size(); ++i)
            if (Bar().actionGeometry(shown[i]).contains(local))
                return child(i);
        return nullptr;
    }

private:
    QMenuBar &Bar() const { return *static_cast<QMenuBar *>(widget()); }
    QList<QAction *> Shown() const
    {
        QList<QAction *> shown;
        for (QAction *action : Bar().actions())
            if (action->isVisible())
                shown << action;
        return shown;
    }
};

QAccessibleInterface *CreateShownMenuBar(const QString &className, QObject *object)
{
    if (className == QLatin1String(ShownMenuBar::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ShownMenuBarAccessible(*static_cast<QMenuBar *>(object));
    return nullptr;
}

} // namespace

ShownMenuBar::ShownMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    QAccessible::installFactory(&CreateShownMenuBar);
}

} // namespace talvo
