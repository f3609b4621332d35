/*
 * Supplies the built-in terms and disclaimer texts and moves the custom ones between memory and
 * their files. load reads the file's one quoted item and turns its CRLF breaks into plain line
 * feeds. save turns the line feeds back into CRLF before it writes, and remove deletes the file
 * through the data store. Both load and save find the file through fileName, so each kind always
 * uses the same path.
 */
#include "state/WorkOrderTerms.h"

#include "core/DataStore.h"
#include "core/SeqFile.h"

// Built anew on each call. Every piece after the first starts with its own space, so the joined
// text reads on without gaps; it has no closing full stop.
QString WorkOrderTerms::genericTerms() {
    QString text =
        QStringLiteral("All material is guaranteed to be as specified, and the work to be performed");
    text += QStringLiteral(" in accordance with the drawings and specifications submitted");
    text += QStringLiteral(" for above work and completed in substantial workmanlike manner");
    return text;
}

// Here each piece ends with its space instead. The text closes on a row of underscores after
// "provided by:", left blank on the printed work order.
QString WorkOrderTerms::genericDisclaimer() {
    QString text = QStringLiteral("Any alteration or deviation from above specifications ");
    text += QStringLiteral("involving extra costs, will be executed only upon ");
    text += QStringLiteral("written orders, and will become an extra charge ");
    text += QStringLiteral("over and above the Proposed Price. ");
    text += QStringLiteral("All agreements contingent upon strikes, accidents or ");
    text += QStringLiteral("delays beyond our control. Owner to carry fire, tornado ");
    text += QStringLiteral("and other necessary insurance upon above work. ");
    text += QStringLiteral("Workmen's Compensation and Public Liability Insurance ");
    text += QStringLiteral("on above work to be provided by: __________________________");
    return text;
}

QString WorkOrderTerms::fileName(Kind kind) {
    return kind == Kind::Terms ? QStringLiteral("/CustomTerms.txt") : QStringLiteral("/CustomDisclaimer.txt");
}

bool WorkOrderTerms::load(const DataStore& store, Kind kind) {
    const QString name = fileName(kind);
    // Returns before the text is touched, so a missing file keeps whatever the terms form already
    // shows.
    if (!store.DataFileExists(name)) return false;
    SeqReader r(store.read(name));
    // A quoted item keeps the line breaks of the text; the texts here use plain line feeds.
    QString text = r.text().value_or(QString());
    // An item that cannot be read gives an empty text (value_or). With a file, "a\r\nb" becomes
    // "a\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // custom() returns a reference, so this assignment lands in customTerms or customDisclaimer.
    custom(kind) = text;
    return true;
}

void WorkOrderTerms::save(const DataStore& store, Kind kind) const {
    // A copy, so the CRLF conversion below leaves the stored text with plain line feeds.
    QString text = kind == Kind::Terms ? customTerms : customDisclaimer;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QString name = fileName(kind);
    // The backup copy goes first; the file itself is replaced in one step.
    store.KillIfExists(DataStore::backupName(name));
    // The whole text is written as a single item, the form load reads back with text().
    store.write(name, SeqWriter().write({text}).bytes());
}

void WorkOrderTerms::remove(const DataStore& store, Kind kind) {
    store.DeleteDataFile(fileName(kind));
}
