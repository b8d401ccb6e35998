// The main window's menu bar, as a screen reader should find it: only the
// items a player can see. Qt's own description of a menu bar lists hidden
// items too, and the bar holds three that nothing ever shows.
#pragma once

#include <QMenuBar>

namespace talvo {

class ShownMenuBar final : public QMenuBar {
    Q_OBJECT

public:
    explicit ShownMenuBar(QWidget *parent = nullptr);
};

} // namespace talvo
