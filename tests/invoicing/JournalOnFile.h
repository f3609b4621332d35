#pragma once

#include "invoicing/LedgerRecords.h"

#include <QByteArray>
#include <QList>

// The whole records of a sales journal's bytes, in file order, for a test to look at.
inline QList<ledger::JournalRecord> journalOnFile(const QByteArray& bytes) {
    QList<ledger::JournalRecord> out;
    for (qsizetype at = 0; at + ledger::JournalRecord::kLength <= bytes.size();
         at += ledger::JournalRecord::kLength)
        out.append(ledger::JournalRecord::decode(bytes.mid(at, ledger::JournalRecord::kLength)));
    return out;
}
