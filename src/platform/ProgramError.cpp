/*
 * Beeps and shows a fixed program-error message, adding the failure's own text on a new line when
 * non-empty.
 */
#include "platform/ProgramError.h"

#include "platform/App.h"

void ShowProgramError(App& app, const QString& what) {
    app.Beep();
    app.MsgBox(QStringLiteral("An unexpected error occurred; what was being done was not finished.") +
                   (what.isEmpty() ? QString() : QLatin1Char('\n') + what),
               QStringLiteral("Program Error"));
}
