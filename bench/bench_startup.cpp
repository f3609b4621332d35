// Start-up on an empty data folder and on a large one (a second start, as every start
// after the first). Prints both figures in milliseconds.
#include "BenchProgram.h"
#include "DataGenerator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <unistd.h>

#include <algorithm>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir empty, large;
    timedStart(empty.path()); // the first start makes the folder tree
    if (!generateLargeDataFolder(large.path())) {
        out << "could not generate the large data folder\n";
        return 1;
    }
    const double firstLarge = timedStart(large.path());
    ::sync(); // let the first start's writes settle before measuring
    // Alternate the two folders so that drift of the machine touches both alike.
    std::vector<double> emptyRuns, largeRuns;
    for (int i = 0; i < 11; ++i) {
        emptyRuns.push_back(timedStart(empty.path()));
        largeRuns.push_back(timedStart(large.path()));
    }
    const double emptyMs = median(emptyRuns);
    const double largeMs = median(largeRuns);
    out << QStringLiteral("start-up, empty data folder:        %1 ms\n").arg(emptyMs, 0, 'f', 1);
    out << QStringLiteral("start-up, large data folder (first): %1 ms\n").arg(firstLarge, 0, 'f', 1);
    out << QStringLiteral("start-up, large data folder:        %1 ms (%2x; goal: within 1.5x)\n")
               .arg(largeMs, 0, 'f', 1)
               .arg(largeMs / emptyMs, 0, 'f', 2);
    return 0;
}
