#pragma once

namespace mojo {

// Software GL drivers (Mesa's llvmpipe under Xvfb and headless) allocate their vertex and bin
// memory afresh every frame. glibc gives such memory back to the system as soon as it is freed
// and maps large blocks afresh, so each frame pays for page faults all over again; measured,
// that made submitting a frame of 10,000 sprites four to eight times slower. Keeping freed
// memory in the heap avoids it. Does nothing where the C library is not glibc.
void KeepFreedMemoryForReuse();

}  // namespace mojo
