#pragma once

// WAV files for the sound tests in a temporary folder: a sine tone in any PCM or float layout,
// and deliberately damaged variants.

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/wav_file.h"

namespace audio_test {

using test_wav::PutLe;
using test_wav::ToneWav;
using test_wav::ToneWavBytes;

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A path in the test's temporary folder, unique to this process.
inline std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "nebrix_" + std::to_string(getpid()) + "_" + name;
}

// Tests play on OpenAL Soft's null driver unless the environment chose another one; call before
// the first use of the audio device.
inline void PreferNullAudioDriver() {
    setenv("ALSOFT_DRIVERS", "null", 0);
}

inline std::string WriteTone(const std::string& name, const ToneWav& w = {}) {
    const std::string path = TempPath(name);
    WriteFile(path, ToneWavBytes(w));
    return path;
}

}  // namespace audio_test
