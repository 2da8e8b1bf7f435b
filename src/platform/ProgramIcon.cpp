// The program icon from the embedded resources, one file per drawn size.
#include "platform/ProgramIcon.h"

#include <QString>

namespace horalog {

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/horalog-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace horalog
