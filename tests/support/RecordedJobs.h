#pragma once

#include "RecordingPrinter.h"
#include "printrun/PrintRun.h"

#include <QPrinter>

#include <memory>
#include <vector>

// While alive, every print job of the program is recorded instead of printed, one
// RecordingPrinter per job in the order the jobs started, with the name the job was given.
// The printer dialog still goes through the scripted dialogs.
class RecordedJobs {
  public:
    RecordedJobs() {
        printing::setJobFactory([this] {
            auto job = std::make_shared<RecordingPrinter>();
            job->failAt = failAt;
            job->margin = margin;
            job->area = area;
            job->name = printing::SystemPrinter().docName();
            jobs.push_back(job);
            return job;
        });
    }
    ~RecordedJobs() { printing::setJobFactory({}); }
    RecordedJobs(const RecordedJobs&) = delete;
    RecordedJobs& operator=(const RecordedJobs&) = delete;

    int size() const { return int(jobs.size()); }
    RecordingPrinter& operator[](int i) { return *jobs.at(i); }

    std::vector<std::shared_ptr<RecordingPrinter>> jobs;
    // Every job started from now fails at this drawing call (0: none fails).
    int failAt = 0;
    // Every job started from now has this unprintable border, in twips.
    double margin = 0;
    // Every job started from now has this printable area (see RecordingPrinter::area).
    std::function<QRectF(bool landscape)> area;
};
