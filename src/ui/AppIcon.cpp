#include "ui/AppIcon.h"

namespace talvo {

QIcon AppIcon()
{
    return QIcon::fromTheme(QStringLiteral(TALVO_APP_ID));
}

QIcon SolvedIcon()
{
    return AppIcon();
}

} // namespace talvo
