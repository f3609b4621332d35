#include "state/WorkOrderTerms.h"

QString WorkOrderTerms::genericTerms() {
    QString text =
        QStringLiteral("All material is guaranteed to be as specified, and the work to be performed");
    text += QStringLiteral(" in accordance with the drawings and specifications submitted");
    text += QStringLiteral(" for above work and completed in substantial workmanlike manner");
    return text;
}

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
