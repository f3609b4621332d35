#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

// The middle of a set of timings.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The middle of `runs` timings of `work`, in milliseconds.
inline double median(int runs, const std::function<void()>& work) {
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        v.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(v);
}
