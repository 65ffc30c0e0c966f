#include "links.h"

#include <QDesktopServices>
#include <QUrl>

namespace links {

void open(const char* address)
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(address)));
}

}  // namespace links
