/*
 * Makes each kind of non-file a loader may meet, names the kinds for test output, and reads the
 * process's peak resident memory for PeakMemoryGrowthMib.
 */
#include "support/not_a_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "core/file_bytes.h"

namespace fs = std::filesystem;

const std::vector<NotAFile>& EveryNotAFile() {
    static const std::vector<NotAFile> kinds = {NotAFile::Directory, NotAFile::Fifo,
                                                NotAFile::DevZeroLink, NotAFile::DirectoryLink,
                                                NotAFile::Oversized};
    return kinds;
}

// Oversized shares the return after the switch, which also answers for a value outside the enum.
std::string NameOf(NotAFile kind) {
    switch (kind) {
        case NotAFile::Directory:
            return "Directory";
        case NotAFile::Fifo:
            return "Fifo";
        case NotAFile::DevZeroLink:
            return "DevZeroLink";
        case NotAFile::DirectoryLink:
            return "DirectoryLink";
        case NotAFile::Oversized:
            break;
    }
    return "Oversized";
}

void MakeNotAFile(const std::string& path, NotAFile kind) {
    bool made = false;
    switch (kind) {
        case NotAFile::Directory:
            made = fs::create_directory(path);
            break;
        case NotAFile::Fifo:
            made = mkfifo(path.c_str(), 0600) == 0;
            break;
        case NotAFile::DevZeroLink:
            made = symlink("/dev/zero", path.c_str()) == 0;
            break;
        case NotAFile::DirectoryLink:
            // The link names the folder that holds it, so following it reaches a directory.
            made = symlink(fs::path(path).parent_path().c_str(), path.c_str()) == 0;
            break;
        case NotAFile::Oversized: {
            const int fd = creat(path.c_str(), 0600);
            // ftruncate extends the new file to one byte over core::kMaxFileBytes without writing
            // any data; the descriptor is closed whether or not that worked.
            made = fd >= 0 && ftruncate(fd, static_cast<off_t>(core::kMaxFileBytes + 1)) == 0;
            if (fd >= 0) {
                close(fd);
            }
            break;
        }
    }
    if (!made) {
        throw std::runtime_error("cannot make a " + NameOf(kind) + " at " + path);
    }
}

long PeakResidentKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is the peak in kilobytes and never falls, so growth is the difference of
    // two readings.
    return usage.ru_maxrss;
}
