#pragma once

#include <QDate>
#include <QString>

// Fills a data folder with a large, plausible data set for the benchmarks:
// `customers` customer records (with contract and cycle files of the same count),
// `pointsOfService` points of service, and a day schedule for every day of `year`
// for each of them. Returns false when a file cannot be written.
bool generateLargeDataFolder(const QString& folder, int customers = 32767, int pointsOfService = 8,
                             int year = QDate::currentDate().year());
