#pragma once

#include "core/SeqFile.h"

#include <QString>

#include <array>
#include <optional>

class DataStore;

// The business's own data: nine strings kept in "/MyBusinessData.txt" on one line.
struct BusinessData {
    enum Item { Name, Address1, Address2, City, State, Zip, Phone, Info, TaxId, Count };
    std::array<QString, Count> items;
    bool operator==(const BusinessData&) const = default;

    inline static const QString kFile = QStringLiteral("/MyBusinessData.txt");

    QByteArray encode() const;
    // `fault`, when given, receives the first item that could not be read.
    static BusinessData decode(const QByteArray& bytes, std::optional<SeqFault>* fault = nullptr);
    // The data, or nothing when the file is missing (a backup copy is put back first).
    static std::optional<BusinessData> read(const DataStore& store);
    // Overwrites the file; its backup copy is left alone.
    void write(const DataStore& store) const;
};

// The address style of the system: USA (city, state, postal code) or international.
enum class AddressStyle { USA, International };

inline const QString kUSAStyleCaption = QStringLiteral("USA Style Address");
inline const QString kInternationalStyleCaption = QStringLiteral("International Style Address");

// The style in force after the settings form derives it from the stored name and postal
// code: the rule sets the button's caption and then switches to the other style than the
// caption names. With an empty name and a postal code that is not numeric the caption is
// left as it was, so the style `current` is switched.
AddressStyle InitAddressStyle(const QString& businessName, const QString& businessZip, AddressStyle current);
