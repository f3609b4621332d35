#pragma once

#include <QString>

class DataStore;

// The terms and disclaimer texts work orders can carry: the program's generic texts and the
// custom texts as the terms form shows them, saved or not (line breaks as plain line feeds).
// The custom texts' files are read and written here, first when the data folder opens; the
// terms form sets the texts as they change; the work-order form reads them when it resets and
// prints.
struct WorkOrderTerms {
    static QString genericTerms();
    static QString genericDisclaimer();

    enum class Kind { Terms, Disclaimer };
    // "/CustomTerms.txt" or "/CustomDisclaimer.txt": the text as one quoted item.
    static QString fileName(Kind kind);

    QString& custom(Kind kind) { return kind == Kind::Terms ? customTerms : customDisclaimer; }
    // The custom text from its file (a missing file is put back from the backup mirror
    // first); false, with the text unchanged, when there is no file.
    bool load(const DataStore& store, Kind kind);
    // The custom text to its file: the backup copy goes, the file is replaced in one step.
    void save(const DataStore& store, Kind kind) const;
    // Deletes the file and its backup copy; the text stays.
    static void remove(const DataStore& store, Kind kind);

    QString customTerms;
    QString customDisclaimer;
};
