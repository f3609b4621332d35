#pragma once

#include "customers/CustomerRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

class RtfDocument;

// The rules of a service contract, without the form: the lists it offers, the blocks and
// dates it writes, where its file goes and how the template is filled.
namespace contract {

inline const QString kTemplate = QStringLiteral("/GenericContract.rtf");
inline const QString kTemplatesFolder = QStringLiteral("/Templates");
inline const QString kFolder = kTemplatesFolder + QStringLiteral("/Contracts");
inline const QString kMark = QStringLiteral("(Insert Services and Prices Here)");

// Paragraph indents (twips) of the loaded template, from its second character on.
inline constexpr int kLeftIndent = 1440;
inline constexpr int kRightIndent = 1080;

QStringList frequencies();
QStringList durations();
// The list position of the duration whose text equals `text`; -1 for a typed duration.
int durationIndex(const QString& text);

// The commencement date plus a month, a quarter, two quarters or a year (list positions 0 to
// 3), on the target month's last day when it is shorter; nothing for a typed duration.
std::optional<QDate> terminationDate(const QDate& commencing, int durationIndex);
// The termination date in the short date form, or 21 underscores for a typed duration.
QString terminationText(const QDate& commencing, int durationIndex);
QString renewText(bool renew);

// The customer's address block from the stored record, in the address style in force.
QString customerBlock(const CustomerRecord& customer, bool usaStyle);
// The name the contract gives the customer: the stored name; an individual's full name where
// the stored name is empty or that full name cut to the field's width.
QString customerName(const CustomerRecord& customer);
// The contractor's block: name, address lines, then city, state and postal code.
QString contractorBlock(const QString& name, const QString& address1, const QString& address2,
                        const QString& city, const QString& state, const QString& zip);

// "/Templates/Contracts/Contract - <number>.rtf"; the number is trimmed.
QString fileName(const QString& accountNumber);

// The placeholder words with their replacements, in the order they are replaced.
struct Terms {
    QString contractorName, customerName, creationDate, terms, commencing, terminations, frequency, cost,
        renews, contractorAddress, customerAddress;
};
std::array<std::pair<QString, QString>, 11> placeholders(const Terms& terms);

// Puts the service line at the first insertion mark, then replaces each placeholder word at
// every occurrence, in order. A later word is also found in the text an earlier one put in;
// the search for a word goes on after its own replacement, so a replacement that holds its
// own word is not searched again.
void fill(RtfDocument& document, const QString& serviceLine, const Terms& terms);

// Messages.
QString replaceQuestion();
inline const QString kReplaceTitle = QStringLiteral("Replace Existing Contract");
QString missingTemplateMessage();
// Where the contracts are saved, as the texts name it: the data folder's full path followed by
// "/Templates/Contracts".
QString contractsFolder(const QString& dataFolder);
QString createdMessage(const QString& accountNumber, const QString& dataFolder);
inline const QString kCreatedTitle = QStringLiteral("Contract Created");
inline const QString kSelectService = QStringLiteral("Select a Service");

} // namespace contract
