#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Tells whether another copy of the program runs on the same data folder. The first copy
// holds a lock file until it ends; a stale lock of a crashed copy is taken over.
class SingleInstance {
  public:
    explicit SingleInstance(const QString& dataFolder);
    // True when another copy holds the lock.
    bool anotherIsRunning();

  private:
    std::unique_ptr<QLockFile> m_lock;
};
