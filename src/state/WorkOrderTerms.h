#pragma once

#include <QString>

// The terms and disclaimer texts work orders can carry: the program's generic texts and the
// custom texts as the terms form shows them, saved or not. The terms form sets the custom
// texts as they change; the work-order form reads them here when it resets and prints.
struct WorkOrderTerms {
    static QString genericTerms();
    static QString genericDisclaimer();

    QString customTerms;
    QString customDisclaimer;
};
