#pragma once

#include <ostream>
#include <string>
#include <vector>

// Things found where a loader expects an asset file: each must read as "no file", at once and at
// no cost. Oversized is a sparse regular file one byte over the read cap.
enum class NotAFile { Directory, Fifo, DevZeroLink, DirectoryLink, Oversized };

const std::vector<NotAFile>& EveryNotAFile();
std::string NameOf(NotAFile kind);
inline void PrintTo(NotAFile kind, std::ostream* out) {
    *out << NameOf(kind);
}

// Puts one at `path`, whose folder must exist. Throws when the system refuses.
void MakeNotAFile(const std::string& path, NotAFile kind);

long PeakResidentKib();

// How far the process's peak resident memory rose while `work` ran, in MiB; a refusal that
// trusted a size field would show here.
template <class Work>
long PeakMemoryGrowthMib(Work&& work) {
    const long before = PeakResidentKib();
    work();
    return (PeakResidentKib() - before) / 1024;
}
