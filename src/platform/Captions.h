#pragma once

#include <QString>

// A user's or a file's text (a customer's name, a point of service, a tax or labor heading, a
// speed-dial name) shown as the caption of a button, a frame, a tab, a menu entry or a label
// with a buddy, where "&" marks the access key: every "&" doubled, so that the text shows as
// typed ("Heating & Air") and none of its letters becomes an access key. A window title shows
// "&" as it is and needs no such care.
QString asCaption(QString text);

// What a caption with access keys draws: each "&" that marks an access key taken out (also one
// at the end, which marks nothing), "&&" drawn as one "&" ("Clear&M&emo" draws "ClearMemo",
// "Heating && Air" draws "Heating & Air").
QString drawnCaption(const QString& caption);
