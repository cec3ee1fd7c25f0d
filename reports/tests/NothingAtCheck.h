#pragma once

#include <QString>

// While it lives, the next open of the file name relative to a folder (the template check's
// openat) finds nothing there, once: as if the file came to its name only after the check.
class NothingAtCheck
{
public:
    explicit NothingAtCheck(const QString& fileName);
    ~NothingAtCheck();
    NothingAtCheck(const NothingAtCheck&) = delete;
    NothingAtCheck& operator=(const NothingAtCheck&) = delete;

    // The check's open came and found nothing.
    bool Met() const;
};
