#pragma once

#include "core/SeqFile.h"

#include <QString>

#include <optional>

class DataStore;

// The program settings file: one line of 19 items, named after the executable
// ("/" + name + "Settings.txt"). Check box values are 0/1, options are Booleans.
struct ProgramSettings {
    int SalesItems = 1;       // 1  ckSalesItems
    int Services = 0;         // 2  ckServices
    int Labor = 0;            // 3  ckLabor
    int Shipping = 0;         // 4  ckShipping
    int Misc = 0;             // 5  ckMisc
    bool Plain = true;        // 6  optPlain
    bool Return = false;      // 7  optReturn
    int Apply2ndTax = 0;      // 8  ckApply2ndTax
    int ManualInvoiceNo = 0;  // 9  ckManualInvoiceNo
    int ApplyGraduated = 0;   // 10 ckApplyGraduated
    QString Graduated0;       // 11 txtGradulated(0), zero in currency format by default
    QString Graduated1;       // 12 txtGradulated(1)
    int WorkWeek = 5;         // 13
    int Prompts = 1;          // 14 ckPrompts, read back as a Boolean
    int Alarms = 1;           // 15 ckAlarms, read back as a Boolean
    bool ShopRepair = true;   // 16 optBusinessType(0)
    int PrintEstimate = 1;    // 17
    int PrintReturnParts = 1; // 18
    int PrintTerms = 1;       // 19

    // The values used when the file is missing (the amounts as zero in currency format).
    static ProgramSettings defaults();

    static QString fileName(const QString& exeName);
    QByteArray encode() const;
    // A short or damaged line keeps the default of every item it lacks or cannot give.
    // `fault`, when given, receives the first item that could not be read.
    static ProgramSettings decode(const QByteArray& bytes, std::optional<SeqFault>* fault = nullptr);

    // The settings, or nothing when the file is missing (a backup copy is put back first).
    static std::optional<ProgramSettings> read(const DataStore& store, const QString& exeName);
    // Rewrites the file alone (its backup copy stays).
    void write(const DataStore& store, const QString& exeName) const;
};

// True when the business data, service areas, tax settings and program settings files all
// exist, tested in that order; the first missing one ends the test (each test may put its
// file back from the backup mirror).
bool SetupFilesExist(const DataStore& store, const QString& exeName);
