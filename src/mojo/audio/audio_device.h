#pragma once

namespace mojo::audio_detail {

// Opens the one OpenAL device and context on first call; later calls only report whether that
// worked. The device closes when the process exits normally.
// Waits for the device if it is being opened in the background.
bool EnsureAudioDevice();

// Starts opening the device on a thread of its own, unless it is open or opening already; when
// the system gives no thread, EnsureAudioDevice opens it in place on first need.
void StartOpeningAudioDevice();

// False before the device opened, when it failed to open, and after it closed at exit; then no
// OpenAL call may be made.
bool AudioDeviceOpen();

}  // namespace mojo::audio_detail
