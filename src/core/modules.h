#pragma once

namespace core {

// One-time start-up of the runtime and of the standard module. Each does its work once,
// however often it is called.
void InitRuntimeModule();
void InitStdModule();

}  // namespace core
