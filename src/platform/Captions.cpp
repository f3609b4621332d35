#include "platform/Captions.h"

QString asCaption(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
