#pragma once

#include <QString>

class QWidget;

// Keeps each form's window geometry under an application key (one settings scope per key,
// one entry per form name).
namespace LayoutStore {
inline const QString kAppointment = QStringLiteral("VelmarAppointment");
inline const QString kInvoicer = QStringLiteral("VelmarInvoicer");
inline const QString kProposal = QStringLiteral("VelmarProposal");
inline const QString kSplash = QStringLiteral("VelmarSplash");

void restore(QWidget* form, const QString& appKey);
void save(const QWidget* form, const QString& appKey);
} // namespace LayoutStore
