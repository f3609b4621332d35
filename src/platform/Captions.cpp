#include "platform/Captions.h"

QString asCaption(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString drawnCaption(const QString& caption) {
    QString drawn;
    drawn.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after a mark is drawn whatever it is: "&&" is one "&".
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        drawn += caption[i];
    }
    return drawn;
}
